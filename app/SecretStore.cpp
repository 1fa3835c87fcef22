#include "SecretStore.h"

#include "SessionBus.h"

#include <QEventLoop>
#include <QTimer>
#include <map>
#include <memory>
#include <utility>
#include <qt5keychain/keychain.h>

namespace {

// Long enough for the person to answer the store's own unlock prompt.
const int kJobTimeoutMs = 120000;

// What the process knows of the store, shared by every SecretStore.
struct StoreState
{
    bool unavailable = !sessionBusPresent();
    int asked = 0;
    // By service and key: Found with the value, or NotFound.
    std::map<QString, std::pair<SecretStore::Result, QString>> known;
};

StoreState& state()
{
    static StoreState s;
    return s;
}

QString knownKey(const QString& service, const QString& key)
{
    return service + QLatin1Char('\n') + key;
}

} // namespace

SecretStore::SecretStore(const QString& service)
    : m_service(service)
{
}

bool SecretStore::isAvailable()
{
    return !state().unavailable;
}

int SecretStore::questionsAsked()
{
    return state().asked;
}

SecretStore::Result SecretStore::known(const QString& key, QString& value) const
{
    const auto& known = state().known;
    const auto it = known.find(knownKey(m_service, key));
    if (it == known.end())
        return Unavailable;
    if (it->second.first == Found)
        value = it->second.second;
    return it->second.first;
}

void SecretStore::remember(const QString& key, Result result, const QString& value) const
{
    state().known[knownKey(m_service, key)] = {result, value};
}

// Runs the job to its end in a local event loop. A job that does not finish
// in time is left to finish (and delete itself) on its own. A failure (not
// "no such entry") makes the store unavailable for the rest of the run: the
// store runs its jobs one after the other, and every later one would wait
// behind or fail as this one did, each with its own prompt.
template <typename Job>
int SecretStore::runJob(std::unique_ptr<Job>& job) const
{
    StoreState& store = state();
    if (store.unavailable)
        return QKeychain::OtherError;
    ++store.asked;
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
        store.unavailable = true;
        return QKeychain::OtherError;
    }
    const int error = job->error();
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound)
        store.unavailable = true;
    return error;
}

SecretStore::Result SecretStore::readSecret(const QString& key, QString& value) const
{
    const Result before = known(key, value);
    if (before != Unavailable)
        return before;
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(m_service);
    job->setKey(key);
    switch (runJob(job)) {
    case QKeychain::NoError:
        value = job->textData();
        remember(key, Found, value);
        return Found;
    case QKeychain::EntryNotFound:
        remember(key, NotFound, QString());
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
    if (runJob(job) != QKeychain::NoError)
        return false;
    remember(key, Found, value);
    return true;
}

bool SecretStore::deleteSecret(const QString& key) const
{
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(m_service);
    job->setKey(key);
    const int error = runJob(job);
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound)
        return false;
    remember(key, NotFound, QString());
    return true;
}
