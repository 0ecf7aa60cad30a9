#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/store/CredentialStore.h"
#include "platform/store/LocalStores.h"
#include "zado/util/ResourceBudget.h"

namespace zado::util {

// The game module's named local stores: the last account and the remember-password switch, the
// versions of the downloaded resources and of the figure catalogue, the catalogue itself, the
// device-ban marker and one cache store per downloaded resource. The remembered password lives
// only in the credential store. Nothing here reports a failure: a read that fails gives its
// default and a write that fails is dropped. Store names built from server data stay names.
class SaveData {
public:
    // The figure catalogue: lists of rows of numbers, a row's position being its item id.
    using RenWuLocalArr = std::vector<std::vector<std::vector<double>>>;

    // The account store; the launcher keeps its own key in it too.
    static inline const std::string ACCOUNT_STORE = "QuendaData";

    // Names of the players at the current table (seats in order, then spectators), joined by
    // ","; in memory only.
    static inline std::string userNameList;

    // Until backends are handed over every read gives its default and every write is dropped.
    static void setBackends(platform::LocalStores& stores, platform::CredentialStore& credentials);
    // Forgets the backends and empties userNameList (for tests).
    static void reset();

    static void saveUpdateZadoGameResourceVersion(const std::string& versionStr);
    static std::optional<std::string> getUpdateZadoGameResourceVersion();
    static void saveCheckRenWuVersion(const std::string& checkRenWuVersion);
    static std::optional<std::string> getCheckRenWuVersion();
    static void saveRenWuLocalArr(const RenWuLocalArr& renWuLocalArr);
    static std::optional<RenWuLocalArr> getRenWuLocalArr();

    // The stores of the downloaded resources together stay within ResourceBudget's bytes: the
    // least recently used go first, and a resource larger than the budget is not stored.
    static void saveZadoGameResource(const std::string& localName,
                                     const platform::Bytes& gameResource);
    static std::optional<platform::Bytes> getZadoGameResource(const std::string& localName);
    static void clearZadoGameResource(const std::string& localName);

    static void saveBeiFeng(const std::string& beiFeng);
    // "0" when nothing is stored; "1" once a moderator has banned this device.
    static std::string getBeiFeng();

    static void saveUserName(const std::string& userName);
    static std::string getUserName();
    // A non-empty password replaces the remembered one; the empty text forgets it. False when
    // the credential store could not do it (no keyring reachable, for one).
    static bool savePassword(const std::string& pwd);
    // The remembered password, or the empty text. A password that an earlier version left in
    // the plain account store is moved into the credential store on first read.
    static std::string getPassword();
    static void saveJiZhuMiMa(const std::string& jiZhuMiMa);
    // False only when the stored switch is "0".
    static bool getJiZhuMiMa();

    // Whether a typed name is one of the names in userNameList, compared whole.
    static bool userNameListHas(const std::string& name);

private:
    static std::optional<platform::StoreValue> readValue(const std::string& store,
                                                         const std::string& key);
    static std::optional<std::string> readText(const std::string& store, const std::string& key);
    static void write(const std::string& store, const std::string& key,
                      const platform::StoreValue& value);

    static inline platform::LocalStores* stores_ = nullptr;
    static inline platform::CredentialStore* credentials_ = nullptr;
    static inline std::optional<ResourceBudget> resourceBudget_;
};

}  // namespace zado::util
