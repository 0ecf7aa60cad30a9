/*
 * Maps each saved setting to a named store and key, and turns every absent, misshapen or failed
 * read into a default. Plain values pass through readValue, readText and write, which check that
 * backends are set and run the store call inside guarded. Downloaded resources also consult
 * resourceBudget_, which decides what may stay, and passwords go to the credential store instead.
 * All state is static, so setBackends has to run before anything is kept.
 */
#include "zado/util/SaveData.h"

#include <exception>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/log/Log.h"

namespace zado::util {

using platform::StoreValue;

namespace {

// These names locate data already saved on the device: changing one makes the values stored under
// the old name unreachable.
const std::string kResourceVersionStore = "updateResourceVersion";
const std::string kResourceVersionKey = "versionStr";
const std::string kRenWuVersionStore = "checkRenWuVersion";
const std::string kRenWuVersionKey = "checkRenWuVersion";
const std::string kRenWuStore = "renWuLocalArr";
const std::string kRenWuKey = "renWuLocalArr";
// Each resource has a store of its own, named by its localName, and its bytes lie there under this
// one key.
const std::string kResourceKey = "gameResource";
const std::string kBeiFengStore = "beiFeng";
const std::string kBeiFengKey = "beiFeng";
const std::string kUserNameKey = "userName";
const std::string kJiZhuMiMaKey = "jiZhuMiMa";
// Where an earlier version kept the password in the clear.
const std::string kLegacyPasswordKey = "pwd";
// The credential entry that belongs to the account store's password.
const std::string kPasswordEntry = SaveData::ACCOUNT_STORE + "/" + kLegacyPasswordKey;

// Runs one store operation; a failure of the platform gives the fallback and is only logged.
template <typename Result, typename Action>
Result guarded(const char* operation, Result fallback, Action action) {
    // Only exceptions derived from std::exception are absorbed; anything else passes on to the
    // caller. The fallback is also what callers see as failure, so it should match their default.
    try {
        return action();
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "local store " << operation << " failed: " << error.what());
    }
    return fallback;
}

// Nests three levels of lists, catalogue, rows and numbers, in the shape that decodeCatalogue
// expects back.
StoreValue encodeCatalogue(const SaveData::RenWuLocalArr& catalogue) {
    StoreValue::List lists;
    lists.reserve(catalogue.size());
    for (const auto& rows : catalogue) {
        StoreValue::List encodedRows;
        encodedRows.reserve(rows.size());
        for (const auto& row : rows) {
            encodedRows.emplace_back(StoreValue::List(row.begin(), row.end()));
        }
        lists.emplace_back(std::move(encodedRows));
    }
    return StoreValue(std::move(lists));
}

// A stored value of another shape than the catalogue's reads as no catalogue.
std::optional<SaveData::RenWuLocalArr> decodeCatalogue(const StoreValue& value) {
    const StoreValue::List* lists = value.list();
    if (lists == nullptr) {
        return std::nullopt;
    }
    SaveData::RenWuLocalArr catalogue;
    catalogue.reserve(lists->size());
    for (const StoreValue& rowsValue : *lists) {
        const StoreValue::List* rows = rowsValue.list();
        if (rows == nullptr) {
            // One wrong element voids the whole catalogue instead of being skipped: a row's
            // position is its item id, so leaving out row 3 would turn row 4 into item 3.
            return std::nullopt;
        }
        auto& decodedRows = catalogue.emplace_back();
        decodedRows.reserve(rows->size());
        for (const StoreValue& rowValue : *rows) {
            const StoreValue::List* row = rowValue.list();
            if (row == nullptr) {
                return std::nullopt;
            }
            auto& decodedRow = decodedRows.emplace_back();
            decodedRow.reserve(row->size());
            for (const StoreValue& number : *row) {
                if (number.number() == nullptr) {
                    return std::nullopt;
                }
                decodedRow.push_back(*number.number());
            }
        }
    }
    return catalogue;
}

}  // namespace

void SaveData::setBackends(platform::LocalStores& stores, platform::CredentialStore& credentials) {
    // Only the addresses are kept, so both backends must outlive their use here, until reset or
    // the next call.
    stores_ = &stores;
    credentials_ = &credentials;
    // Set together with stores_, so a non-null stores_ also means that the budget can be
    // dereferenced. A new budget starts with nothing loaded and reads its records from these
    // stores when first used.
    resourceBudget_.emplace(stores);
}

void SaveData::reset() {
    stores_ = nullptr;
    credentials_ = nullptr;
    resourceBudget_.reset();
    userNameList.clear();
}

std::optional<StoreValue> SaveData::readValue(const std::string& store, const std::string& key) {
    if (stores_ == nullptr) {
        return std::nullopt;
    }
    return guarded("read", std::optional<StoreValue>(), [&] { return stores_->get(store, key); });
}

std::optional<std::string> SaveData::readText(const std::string& store, const std::string& key) {
    std::optional<StoreValue> value = readValue(store, key);
    // A value of another type counts as absent, just like a missing key or a failed read.
    if (!value || value->text() == nullptr) {
        return std::nullopt;
    }
    return *value->text();
}

void SaveData::write(const std::string& store, const std::string& key, const StoreValue& value) {
    if (stores_ == nullptr) {
        return;
    }
    if (!guarded("write", false, [&] { return stores_->set(store, key, value); })) {
        ZADO_LOG(Debug, "dropped a write to local store " << store);
    }
}

void SaveData::saveUpdateZadoGameResourceVersion(const std::string& versionStr) {
    write(kResourceVersionStore, kResourceVersionKey, versionStr);
}

std::optional<std::string> SaveData::getUpdateZadoGameResourceVersion() {
    return readText(kResourceVersionStore, kResourceVersionKey);
}

void SaveData::saveCheckRenWuVersion(const std::string& checkRenWuVersion) {
    write(kRenWuVersionStore, kRenWuVersionKey, checkRenWuVersion);
}

std::optional<std::string> SaveData::getCheckRenWuVersion() {
    return readText(kRenWuVersionStore, kRenWuVersionKey);
}

void SaveData::saveRenWuLocalArr(const RenWuLocalArr& renWuLocalArr) {
    write(kRenWuStore, kRenWuKey, encodeCatalogue(renWuLocalArr));
}

std::optional<SaveData::RenWuLocalArr> SaveData::getRenWuLocalArr() {
    std::optional<StoreValue> value = readValue(kRenWuStore, kRenWuKey);
    return value ? decodeCatalogue(*value) : std::nullopt;
}

void SaveData::saveZadoGameResource(const std::string& localName,
                                    const platform::Bytes& gameResource) {
    if (stores_ == nullptr) {
        return;
    }
    // The budget is asked before the bytes are written, so that room exists by then. On a refusal
    // the store is cleared as well, or a later read would return the previous content under this
    // name.
    if (guarded("resource budget", false,
                [&] { return resourceBudget_->admit(localName, gameResource.size()); })) {
        write(localName, kResourceKey, gameResource);
    } else {
        clearZadoGameResource(localName);
    }
}

std::optional<platform::Bytes> SaveData::getZadoGameResource(const std::string& localName) {
    std::optional<StoreValue> value = readValue(localName, kResourceKey);
    if (!value || value->bytes() == nullptr) {
        return std::nullopt;
    }
    const platform::Bytes& bytes = *value->bytes();
    // Reading also marks the resource as recently used, which protects it from early eviction.
    // Bytes that the budget has no matching record for are admitted here, and when they may not
    // stay they are cleared and reported as absent.
    if (!guarded("resource budget", false,
                 [&] { return resourceBudget_->used(localName, bytes.size()); })) {
        clearZadoGameResource(localName);
        return std::nullopt;
    }
    // Moves the bytes out rather than copying them; the reference bytes must not be used after
    // this.
    return std::get<platform::Bytes>(std::move(value->value));
}

void SaveData::clearZadoGameResource(const std::string& localName) {
    if (stores_ != nullptr) {
        guarded("clear", false, [&] {
            // The budget's record goes along with the data, otherwise its size would keep counting
            // against the budget.
            resourceBudget_->forget(localName);
            return stores_->clear(localName);
        });
    }
}

void SaveData::saveBeiFeng(const std::string& beiFeng) {
    write(kBeiFengStore, kBeiFengKey, beiFeng);
}

std::string SaveData::getBeiFeng() {
    // Missing, unreadable and non-text values all end up as "0" here.
    return readText(kBeiFengStore, kBeiFengKey).value_or("0");
}

void SaveData::saveUserName(const std::string& userName) {
    write(ACCOUNT_STORE, kUserNameKey, userName);
}

std::string SaveData::getUserName() {
    return readText(ACCOUNT_STORE, kUserNameKey).value_or("");
}

bool SaveData::savePassword(const std::string& pwd) {
    if (stores_ == nullptr || credentials_ == nullptr) {
        return false;
    }
    return guarded("password write", false, [&] {
        // An empty password erases the entry instead of saving an empty secret, so getPassword
        // finds nothing to load afterwards.
        bool stored = pwd.empty() ? credentials_->erase(kPasswordEntry)
                                  : credentials_->save(kPasswordEntry, pwd);
        // Whatever the credential store answers, no copy stays in the clear.
        stores_->remove(ACCOUNT_STORE, kLegacyPasswordKey);
        return stored;
    });
}

std::string SaveData::getPassword() {
    if (stores_ == nullptr || credentials_ == nullptr) {
        return {};
    }
    return guarded("password read", std::string(), [] {
        // The credential store is asked first, so its password wins over a copy in the account
        // store.
        if (std::optional<std::string> secret = credentials_->load(kPasswordEntry)) {
            return *secret;
        }
        std::optional<std::string> legacy = readText(ACCOUNT_STORE, kLegacyPasswordKey);
        if (!legacy || legacy->empty()) {
            return std::string();
        }
        // Moved only once the credential store holds it, so a failure loses nothing.
        if (!credentials_->save(kPasswordEntry, *legacy)) {
            return std::string();
        }
        stores_->remove(ACCOUNT_STORE, kLegacyPasswordKey);
        return *legacy;
    });
}

void SaveData::saveJiZhuMiMa(const std::string& jiZhuMiMa) {
    write(ACCOUNT_STORE, kJiZhuMiMaKey, jiZhuMiMa);
}

bool SaveData::getJiZhuMiMa() {
    // An empty optional differs from "0", so the switch counts as on when nothing is stored or the
    // read fails.
    return readText(ACCOUNT_STORE, kJiZhuMiMaKey) != "0";
}

bool SaveData::userNameListHas(const std::string& name) {
    // Without this, an empty name would match the single empty piece of an empty list.
    if (name.empty()) {
        return false;
    }
    std::string_view rest = userNameList;
    while (true) {
        size_t comma = rest.find(',');
        // Compares one whole piece at a time: in "ann,bob" the name "bo" differs from "ann" and
        // then from "bob", so the answer is false. For the last piece comma is npos, and substr
        // takes all that remains. A name that itself contains a comma never matches, since no
        // piece holds one.
        if (rest.substr(0, comma) == name) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace zado::util
