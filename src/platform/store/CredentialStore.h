#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

// Protected storage for the remembered password. An implementation that cannot protect a
// secret refuses it (save returns false); it never writes one in the clear.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    virtual bool save(const std::string& account, const std::string& secret) = 0;
    virtual std::optional<std::string> load(const std::string& account) = 0;
    virtual bool erase(const std::string& account) = 0;
};

// For unit tests.
class MemoryCredentialStore final : public CredentialStore {
public:
    bool save(const std::string& account, const std::string& secret) override {
        secrets_[account] = secret;
        return true;
    }
    std::optional<std::string> load(const std::string& account) override {
        auto found = secrets_.find(account);
        return found == secrets_.end() ? std::nullopt : std::optional(found->second);
    }
    bool erase(const std::string& account) override {
        secrets_.erase(account);
        return true;
    }

private:
    std::map<std::string, std::string> secrets_;
};

}  // namespace platform
