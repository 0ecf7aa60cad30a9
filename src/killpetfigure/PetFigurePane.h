#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "killpetfigure/ItemResUtil.h"
#include "killpetfigure/LoadPetResUI.h"
#include "killpetfigure/PetLoadCounter.h"
#include "killpetfigure/PetResFile.h"
#include "killpetfigure/XingXiangEntity.h"
#include "platform/anim/AnimationClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"

namespace killpetfigure {

// Assembles one pet from its files and plays one motion of it. A load fetches only the files
// whose number changed (the motion, and the rocket of the motions that go out and come back,
// every time); showing puts each clip into the motion's anchor of its name, tints the clips with
// the look's colours and plays the motion on the loop's frame clock at 24 frames a second, so a
// display that draws fewer frames skips motion frames rather than slowing the pet down.
class PetFigurePane : public platform::Sprite {
public:
    using Callback = std::function<void()>;
    // A start frame from 1 to the motion's frame count, for motions that start anywhere.
    using StartFramePicker = std::function<int(int frameCount)>;
    static constexpr int kFramesPerSecond = 24;
    // The play types: 0 shows the motion still, 2 starts it on a random frame, any other value
    // on its first frame.
    static constexpr int kPlayTypeStill = 0;
    static constexpr int kPlayTypeRandomStart = 2;

    PetFigurePane(Callback loadPetCompleteFun, Callback petMotionPlayOverFun,
                  platform::EventLoop& loop);
    std::string className() const override { return "PetFigurePane"; }

    void setCDNUrl(std::string cdnUrl) { cdnUrl_ = std::move(cdnUrl); }
    void setPlayType(int playType) { playType_ = playType; }
    void setItemPic(std::shared_ptr<platform::DisplayObject> itemPic) {
        itemPic_ = std::move(itemPic);
    }
    // The requested look and motion, taken by the next load.
    void setMotionType(int motionType) { temporaryEntity_.setMotionType(motionType); }
    void setMotionNumber(int motionNumber) { temporaryEntity_.setMotionNumber(motionNumber); }
    void setBodyStr(std::string text) { temporaryEntity_.setBodyStr(std::move(text)); }
    void setHairAcssStr(std::string text) { temporaryEntity_.setHairAcssStr(std::move(text)); }
    void setFaceAcssStr(std::string text) { temporaryEntity_.setFaceAcssStr(std::move(text)); }
    void setFaceCharStr(std::string text) { temporaryEntity_.setFaceCharStr(std::move(text)); }
    void setBodyAcssStr(std::string text) { temporaryEntity_.setBodyAcssStr(std::move(text)); }
    // The motion of the latest load started.
    int getMotionNumber() const { return realEntity_.getMotionNumber(); }

    // Starts a load of the requested look; the motion on show freezes until it is shown anew.
    // A pet id of 0 or less loads nothing and raises nothing.
    void loadPetMC();
    // Shows the pet of the last complete load and starts its motion.
    void dealShowFigure();
    // Tints the clips of one item type; no colour for the id leaves their tint as it is.
    void changeColor(const std::string& itemType, int colorId);
    // Drops the load under way, whose answers then change nothing, and stops the motion.
    void abandonLoad();

    const std::shared_ptr<platform::anim::AnimationClip>& motionOnShow() const {
        return motionOnShow_;
    }
    // A motion plays; it is advanced only while the pet is on the display.
    bool isPlaying() const { return playing_; }
    bool isTicking() const { return tick_.active(); }
    bool isLoading() const { return counter_.isLoading(); }
    int loadingVersion() const { return counter_.loadingVersion(); }
    void setStartFramePicker(StartFramePicker picker) { startFramePicker_ = std::move(picker); }

protected:
    void onShown() override { updateTick(); }
    void onHidden() override { updateTick(); }

private:
    enum Role : std::size_t { Motion, Rocket, Body, HairAcss, FaceAcss, FaceChar, BodyAcss };
    static constexpr std::size_t kRoleCount = 7;
    // A clip of a part file and the anchor of the motion that receives it.
    struct Part {
        ItemResUtil::Child (*lookup)(ItemResUtil::Place);
        Role from;
        const std::string* tintType;  // nullptr: never tinted
    };
    static const std::vector<Part>& parts();
    struct PartState {
        ItemResUtil::Child anchor;
        ItemResUtil::Child clip;
        // The root the clip was found in: an unchanged file keeps its clips, which by then
        // stand in the anchors of an earlier motion.
        std::weak_ptr<platform::anim::AnimationClip> clipRoot;
        ItemResUtil::Child lastPlaced;
    };

    LoadPetResUI& loader(Role role) { return *loaders_[role]; }
    void chooseMotion(int petId);
    void chooseRocket();
    void chooseBody(int petId);
    void chooseAccessory(Role role, const std::string& itemType);
    void clearPart(Role role);
    void onAnswer(int version, bool succeeded);
    void completeLoad();
    void failLoad();
    void showMotion();
    void placeParts();
    void placeItemPic();
    void takeItemPicOut();
    void startTick();
    void stopTick();
    void updateTick();
    void onTick(int64_t tick);
    void showFrame(int motionFrame, int rocketFrame);
    platform::MovieClip* rocketOnShow() const;

    platform::EventLoop& loop_;
    Callback loadPetCompleteFun_;
    Callback petMotionPlayOverFun_;
    std::string cdnUrl_;
    int playType_ = 0;
    XingXiangEntity temporaryEntity_;
    XingXiangEntity realEntity_;
    std::array<std::unique_ptr<LoadPetResUI>, kRoleCount> loaders_;
    std::vector<LoadPetResUI*> loadItemInfoList_;
    PetLoadCounter counter_;
    // Set when the pet has no motion files: such a load fails rather than showing the motion
    // that an earlier pet left in the motion loader.
    bool petWithoutMotion_ = false;
    std::shared_ptr<platform::anim::AnimationClip> motion_;
    std::shared_ptr<platform::anim::AnimationClip> motionOnShow_;
    std::vector<PartState> partStates_;
    ItemResUtil::Child itemAnchor_;
    std::shared_ptr<platform::DisplayObject> itemPic_;
    int64_t motionStartTick_ = 0;
    int startFrame_ = 1;
    bool playing_ = false;
    platform::Subscription tick_;
    StartFramePicker startFramePicker_;
};

}  // namespace killpetfigure
