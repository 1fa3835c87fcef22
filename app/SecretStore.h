#pragma once

#include <QString>
#include <memory>

// The system's secret store (through QtKeychain), asked one question at a
// time and waited for: the passwords of the preferences live there, never in
// the database.
//
// Each secret is read from the store at most once per run (the answer is
// kept for the whole process), and once the store has failed, or when there
// is no session bus to reach it (none is started for it), it is not asked
// again in this process: every call then answers Unavailable or false at
// once, so a person without a keyring meets no prompts and no waits.
class SecretStore
{
public:
    enum Result { Found, NotFound, Unavailable };

    // All secrets are kept under the service name, each under its own key.
    explicit SecretStore(const QString& service);

    // Found writes the secret into value; NotFound and Unavailable leave it.
    Result readSecret(const QString& key, QString& value) const;
    // False when the store could not take it.
    bool writeSecret(const QString& key, const QString& value) const;
    // True also when there was nothing to delete.
    bool deleteSecret(const QString& key) const;

    const QString& service() const { return m_service; }
    // Whether the store is still asked in this process.
    static bool isAvailable();
    // How many questions went to the store in this process.
    static int questionsAsked();

private:
    template <typename Job>
    int runJob(std::unique_ptr<Job>& job) const;
    // What this process knows of the key: Found with the value, NotFound,
    // or Unavailable for nothing known.
    Result known(const QString& key, QString& value) const;
    void remember(const QString& key, Result result, const QString& value) const;

    QString m_service;
};
