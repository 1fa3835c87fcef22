#include "SecretStore.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <qt5keychain/keychain.h>

namespace {

// Long enough for the person to answer the store's own unlock prompt.
const int kJobTimeoutMs = 120000;

} // namespace

SecretStore::SecretStore(const QString& service)
    : m_service(service)
{
}

// Runs the job to its end in a local event loop. A job that does not finish
// in time is left to finish (and delete itself) on its own; the store then
// counts as unavailable for the rest of the run, as the store runs its jobs
// one after the other and every later one would wait behind it.
template <typename Job>
int SecretStore::runJob(std::unique_ptr<Job>& job) const
{
    if (m_timedOut)
        return QKeychain::OtherError;
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(job.get(), &QKeychain::Job::finished, &loop, [&finished, &loop]() {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kJobTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        QObject::disconnect(job.get(), nullptr, &loop, nullptr);
        job->setAutoDelete(true);
        job.release();
        m_timedOut = true;
        return QKeychain::OtherError;
    }
    return job->error();
}

SecretStore::Result SecretStore::readSecret(const QString& key, QString& value) const
{
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(m_service);
    job->setKey(key);
    switch (runJob(job)) {
    case QKeychain::NoError:
        value = job->textData();
        return Found;
    case QKeychain::EntryNotFound:
        return NotFound;
    default:
        return Unavailable;
    }
}

bool SecretStore::writeSecret(const QString& key, const QString& value) const
{
    auto job = std::make_unique<QKeychain::WritePasswordJob>(m_service);
    job->setKey(key);
    job->setTextData(value);
    return runJob(job) == QKeychain::NoError;
}

bool SecretStore::deleteSecret(const QString& key) const
{
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(m_service);
    job->setKey(key);
    const int error = runJob(job);
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}
