#include "platform/store/SecretServiceCredentialStore.h"

#include <libsecret/secret.h>

#include "platform/log/Log.h"

namespace platform {

namespace {

const SecretSchema& credentialSchema() {
    static const SecretSchema schema = [] {
        SecretSchema made{};
        made.name = "org.zado.Credential";
        made.flags = SECRET_SCHEMA_NONE;
        made.attributes[0] = {"application", SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return schema;
}

// Logs and frees a libsecret error; true when there was none. The message never holds the
// secret, only what went wrong.
bool succeeded(GError* error, const char* action) {
    if (error == nullptr) {
        return true;
    }
    ZADO_LOG(Warning, "credential store: cannot " << action << ": " << error->message);
    g_error_free(error);
    return false;
}

}  // namespace

SecretServiceCredentialStore::SecretServiceCredentialStore(std::string application)
    : application_(std::move(application)) {}

bool SecretServiceCredentialStore::save(const std::string& account, const std::string& secret) {
    GError* error = nullptr;
    const std::string label = application_ + " password (" + account + ")";
    const gboolean stored = secret_password_store_sync(
        &credentialSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
        &error, "application", application_.c_str(), "account", account.c_str(), nullptr);
    return succeeded(error, "save a password") && stored;
}

std::optional<std::string> SecretServiceCredentialStore::load(const std::string& account) {
    GError* error = nullptr;
    gchar* found =
        secret_password_lookup_sync(&credentialSchema(), nullptr, &error, "application",
                                    application_.c_str(), "account", account.c_str(), nullptr);
    if (!succeeded(error, "read a password") || found == nullptr) {
        return std::nullopt;
    }
    std::string secret(found);
    secret_password_free(found);
    return secret;
}

bool SecretServiceCredentialStore::erase(const std::string& account) {
    GError* error = nullptr;
    secret_password_clear_sync(&credentialSchema(), nullptr, &error, "application",
                               application_.c_str(), "account", account.c_str(), nullptr);
    return succeeded(error, "remove a password");
}

}  // namespace platform
