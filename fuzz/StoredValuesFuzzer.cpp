// Takes arbitrary bytes as the stored form of every value the game keeps in its local stores,
// as a store file that another program or a broken disk changed would hand them over, and reads
// each back as the client does at start and after the login: the resource and catalogue
// versions, the figure catalogue, the device-ban marker, the account's name, its switch and the
// password an earlier version kept in the clear, a cached resource and the ledger of the
// resources' budget. A value of another shape reads as its default, and the catalogue that reads
// plans figures.
#include <optional>
#include <string>
#include <vector>

#include "FuzzFigures.h"
#include "FuzzSupport.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/LocalStores.h"
#include "platform/store/StoreValueCodec.h"
#include "zado/util/SaveData.h"

namespace {

// Stores in which every key of every store holds the one stored value; writes are taken and
// change nothing, so each read sees the input again.
class EveryKeyStores final : public platform::LocalStores {
public:
    explicit EveryKeyStores(std::optional<platform::StoreValue> value) : value_(std::move(value)) {}

    std::optional<platform::StoreValue> get(const std::string&, const std::string&) override {
        return value_;
    }
    bool set(const std::string&, const std::string&, const platform::StoreValue&) override {
        return true;
    }
    bool remove(const std::string&, const std::string&) override { return true; }
    bool clear(const std::string&) override { return true; }
    std::vector<std::string> keys(const std::string&) override {
        return value_ ? std::vector<std::string>{"gameResource"} : std::vector<std::string>{};
    }

private:
    std::optional<platform::StoreValue> value_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zado::fuzz::require;
    using zado::util::SaveData;
    const std::string_view input = zado::fuzz::inputText(data, size);
    const auto stored = platform::StoreValueCodec::decode(input);
    EveryKeyStores stores(stored);
    platform::MemoryCredentialStore credentials;
    SaveData::setBackends(stores, credentials);

    const bool isText = stored && stored->text() != nullptr;
    require(SaveData::getUpdateZadoGameResourceVersion().has_value() == isText);
    require(SaveData::getCheckRenWuVersion().has_value() == isText);
    require(isText || SaveData::getBeiFeng() == "0");
    require(isText || SaveData::getUserName().empty());
    require(isText || SaveData::getJiZhuMiMa());
    // The password an earlier version left in the clear moves to the credential store whole.
    const std::string legacyPassword = isText ? *stored->text() : "";
    require(SaveData::getPassword() == legacyPassword);
    const auto resource = SaveData::getZadoGameResource("RenWuBG_1.png");
    require(!resource || (stored && stored->bytes() != nullptr));
    SaveData::saveZadoGameResource("RenWuBG_2.png", platform::Bytes(input.begin(), input.end()));

    if (auto catalogue = SaveData::getRenWuLocalArr()) {
        require(stored && stored->list() != nullptr);
        zado::fuzz::planFigures(std::move(*catalogue), input);
    }
    SaveData::reset();
    return 0;
}
