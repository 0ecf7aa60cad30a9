#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "killrw/RenWuCatalogue.h"
#include "zado/main/ShellState.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/web/ReplyWalk.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::main {

// The chain of requests between an accepted web login and the room-type screen: the props
// check and the hall login, the resource version with its cache clearing, the figure
// catalogue (fetched page by page only when its version changed), and the room occupancy.
class AfterLoginSync {
public:
    // A server that names a next page for ever must not keep the player waiting for ever.
    static constexpr int kMaxCataloguePages = 1000;

public:
    // Per room key ("zado1" ...), the players online, in reply order.
    using RoomList = std::vector<web::ReplyWalk::Entry>;

    struct Hooks {
        // The account has no figure yet: the first-figure screen, which asks for the
        // occupancy itself once the figure is saved.
        std::function<void()> showRegisterFigureUI;
        // The occupancy arrived: the room-type screen.
        std::function<void(const RoomList&)> defaultMap;
    };

    // A service address at which the version step is skipped and the catalogue fetched at once.
    static inline std::string ALTERNATE_SERVE_URL = "http://hall.zado.example";

    AfterLoginSync(ShellState& state, web::WebRequestPoster& poster, roles::ShellFeedback& feedback,
                   Hooks hooks);

    void selectGameType();
    void sendGetAllInforXMLToServer();
    void sendGetPalvexAllInforXMLToServer();
    // The occupancy request of the edition.
    void sendOccupancyRequest();

private:
    void checkIOSUserZadoDaoJu();
    void loginDORLZadoGame();
    void sendGetZadoUpdateResourceInfoToServer();
    void sendGetZadoRenWuUpdateResourceInfoComplete(const std::string& replyText);
    void sendGetZadoRenWuIOSToServer(const std::string& num);
    void sendGetZadoRenWuIOSToServerComplete(const std::string& replyText, bool firstPage);
    void saveDataAndGetAllInfo(std::shared_ptr<const killrw::RenWuCatalogue::Lists> catalogue);
    void postOccupancy(const char* path, const char* waitingText);
    void sendGetAllInforXMLToServerComplete(const std::string& replyText);
    void newHolder(std::vector<std::string> yiFu, std::vector<std::string> taoZhuang);
    // A request of the chain failed: the player is back on the screen beneath.
    void failed(const std::string& prompt);
    // A page that cannot be read or goes past a bound: nothing of the fetch is kept.
    void abandonFetch(const char* reason);

    ShellState& state_;
    web::WebRequestPoster& poster_;
    roles::ShellFeedback& feedback_;
    Hooks hooks_;
    int updatejspcount_ = 0;
    killrw::RenWuCatalogue::Lists renWuLocalArr_;
    int pagesReceived_ = 0;
    std::size_t rowsReceived_ = 0;
    std::size_t bytesHeld_ = 0;
    // The catalogue version of the last version reply, stored once its catalogue is.
    std::optional<std::string> pendingRenWuVersion_;
};

}  // namespace zado::main
