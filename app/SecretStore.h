#pragma once

#include <QString>
#include <memory>

// The system's secret store (through QtKeychain), asked one question at a
// time and waited for: the passwords of the preferences live there, never in
// the database.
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

private:
    template <typename Job>
    int runJob(std::unique_ptr<Job>& job) const;

    QString m_service;
    mutable bool m_timedOut = false;
};
