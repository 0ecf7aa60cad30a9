/*
 * Saves, loads and erases passwords in the desktop keyring through libsecret. Each operation first
 * asks openDefaultCollection for a usable collection and gives up if there is none, then addresses
 * items by the application and account attributes. Errors pass through succeeded, which logs and
 * frees them, while unique_ptr deleters release the GLib objects on every return path.
 */
#include "platform/store/SecretServiceCredentialStore.h"

#include <libsecret/secret.h>

#include <memory>

#include "platform/log/Log.h"

namespace platform {

namespace {

// Built once and shared by saving and searching. With these flags libsecret matches the schema
// name as well as the attributes, so changing the name would hide items already saved. The zeroed
// remainder of the attribute array marks its end.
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

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using Owned = std::unique_ptr<T, ObjectUnref>;

struct AttributesUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
using Attributes = std::unique_ptr<GHashTable, AttributesUnref>;

// Frees the list nodes and drops the reference held on each item, so an item taken from the list
// must not be used after the list is gone.
struct ItemListFree {
    void operator()(GList* items) const { g_list_free_full(items, g_object_unref); }
};
using ItemList = std::unique_ptr<GList, ItemListFree>;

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

// The keyring's default collection when it exists and is open. A missing or locked one makes
// the keyring ask the user in a window of its own (to create or to unlock it) while the call
// waits for the answer; where that window cannot be shown the call never returns, so such a
// keyring counts as none and nothing asks.
Owned<SecretCollection> openDefaultCollection() {
    GError* error = nullptr;
    Owned<SecretService> service(
        secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error));
    // Returning on failure also leaves error null for the next call, as GLib requires of an error
    // variable passed in.
    if (!succeeded(error, "reach the keyring") || service == nullptr) {
        return nullptr;
    }
    Owned<SecretCollection> collection(secret_collection_for_alias_sync(
        service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error));
    // A null collection without an error means that nothing is set as the default.
    if (!succeeded(error, "find the default keyring") || collection == nullptr) {
        ZADO_LOG(Info, "credential store: the keyring has no default collection");
        return nullptr;
    }
    if (secret_collection_get_locked(collection.get())) {
        ZADO_LOG(Info, "credential store: the default keyring is locked");
        return nullptr;
    }
    return collection;
}

Attributes accountAttributes(const std::string& application, const std::string& account) {
    // The names must match the schema's, and the closing nullptr ends the variable argument list.
    return Attributes(secret_attributes_build(&credentialSchema(), "application",
                                              application.c_str(), "account", account.c_str(),
                                              nullptr));
}

// An empty GList is a null pointer, so the result alone cannot tell "no match" from an error;
// failed makes that distinction.
ItemList findItems(SecretCollection* collection, GHashTable* attributes, SecretSearchFlags flags,
                   bool& failed) {
    GError* error = nullptr;
    ItemList items(secret_collection_search_sync(collection, &credentialSchema(), attributes, flags,
                                                 nullptr, &error));
    failed = !succeeded(error, "search the keyring");
    return items;
}

}  // namespace

SecretServiceCredentialStore::SecretServiceCredentialStore(std::string application)
    : application_(std::move(application)) {}

bool SecretServiceCredentialStore::save(const std::string& account, const std::string& secret) {
    const auto collection = openDefaultCollection();
    if (collection == nullptr) {
        return false;
    }
    const std::string label = application_ + " password (" + account + ")";
    const auto attributes = accountAttributes(application_, account);
    // The length -1 makes libsecret measure the text up to its terminating zero.
    SecretValue* value = secret_value_new(secret.c_str(), -1, "text/plain");
    GError* error = nullptr;
    // The replace flag overwrites an item with the same attributes, so saving again changes the
    // account's password instead of adding a second item.
    Owned<SecretItem> item(secret_item_create_sync(collection.get(), &credentialSchema(),
                                                   attributes.get(), label.c_str(), value,
                                                   SECRET_ITEM_CREATE_REPLACE, nullptr, &error));
    secret_value_unref(value);
    return succeeded(error, "save a password") && item != nullptr;
}

std::optional<std::string> SecretServiceCredentialStore::load(const std::string& account) {
    const auto collection = openDefaultCollection();
    if (collection == nullptr) {
        return std::nullopt;
    }
    bool failed = false;
    // Without the "all" flag the search yields at most one item, and loading secrets here lets the
    // read below find the value already fetched. The temporary attributes live until the end of
    // this statement, which covers the call.
    const auto items = findItems(collection.get(), accountAttributes(application_, account).get(),
                                 SECRET_SEARCH_LOAD_SECRETS, failed);
    if (failed || items == nullptr) {
        return std::nullopt;
    }
    SecretValue* value = secret_item_get_secret(static_cast<SecretItem*>(items->data));
    if (value == nullptr) {
        return std::nullopt;
    }
    // The text belongs to value and is null when the secret is not plain text. It is copied into
    // the string before value is released, since the pointer may dangle afterwards.
    const gchar* text = secret_value_get_text(value);
    std::optional<std::string> secret;
    if (text != nullptr) {
        secret = text;
    }
    secret_value_unref(value);
    return secret;
}

bool SecretServiceCredentialStore::erase(const std::string& account) {
    const auto collection = openDefaultCollection();
    if (collection == nullptr) {
        return false;
    }
    bool failed = false;
    // Unlike load, this asks for all matches, so no duplicate is left behind.
    const auto items = findItems(collection.get(), accountAttributes(application_, account).get(),
                                 SECRET_SEARCH_ALL, failed);
    // Stops at the first failure; items already deleted stay deleted. With no match the loop does
    // not run and the result is true, so erasing an unknown account succeeds.
    for (GList* entry = items.get(); entry != nullptr && !failed; entry = entry->next) {
        GError* error = nullptr;
        secret_item_delete_sync(static_cast<SecretItem*>(entry->data), nullptr, &error);
        failed = !succeeded(error, "remove a password");
    }
    return !failed;
}

}  // namespace platform
