#pragma once

#include <string>

#include "platform/store/CredentialStore.h"

namespace platform {

// Secrets kept by the desktop's Secret Service (GNOME Keyring, KWallet) through libsecret,
// one item per account of this application, in the default collection. When no Secret Service
// answers, or its default collection is missing or locked (it would have to ask the user), nothing
// is stored anywhere and nothing asks: save and erase report false and load finds nothing.
class SecretServiceCredentialStore final : public CredentialStore {
public:
    // application names the items in the keyring (as shown to the user and as an attribute).
    explicit SecretServiceCredentialStore(std::string application);

    bool save(const std::string& account, const std::string& secret) override;
    std::optional<std::string> load(const std::string& account) override;
    bool erase(const std::string& account) override;

private:
    std::string application_;
};

}  // namespace platform
