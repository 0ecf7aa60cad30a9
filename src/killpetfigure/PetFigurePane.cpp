/*
 * Loads the files of a requested pet look, assembles them into one display tree and plays the
 * pet's motion. loadPetMC compares temporaryEntity_, the look asked for, with realEntity_, the
 * look last taken, and runs the loaders needed, whose answers counter_ turns into one outcome. A
 * complete load finds anchors and clips, and dealShowFigure then puts them on show. The frame
 * shown is computed from the clock's tick and motionStartTick_, not counted up. A failed load, a
 * still motion and a finished motion all report through petMotionPlayOverFun_.
 */
#include "killpetfigure/PetFigurePane.h"

#include <algorithm>
#include <random>
#include <utility>

#include "killpetfigure/Constant.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/FrameClock.h"

namespace killpetfigure {

using platform::anim::AnimationClip;

namespace {

// frameCount must be at least 1, because the distribution needs a lower bound no greater than its
// upper one. Both ends can be drawn: 24 gives 1 to 24.
int randomStartFrame(int frameCount) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, frameCount)(generator);
}

const std::array<const std::string*, 5> kTintOrder{
    &Constant::Pet_Resource_Type_Body, &Constant::Pet_Resource_Type_FaceAcss,
    &Constant::Pet_Resource_Type_HairAcss, &Constant::Pet_Resource_Type_FaceChar,
    &Constant::Pet_Resource_Type_BodyAcss};

void takeOut(platform::DisplayObject& view) {
    if (platform::DisplayObjectContainer* parent = view.parent()) {
        parent->removeChild(&view);
    }
}

}  // namespace

// In the order of showing: the rocket, the fifteen body clips, then the accessories.
const std::vector<PetFigurePane::Part>& PetFigurePane::parts() {
    const std::string* body = &Constant::Pet_Resource_Type_Body;
    // partStates_ runs parallel to this table by index, and rocketOnShow takes entry 0 for the
    // rocket, so the rocket has to stay first.
    static const std::vector<Part> table{
        {&ItemResUtil::getPet_Rocket_MC, Rocket, nullptr},
        {&ItemResUtil::getPet_Head_MC, Body, body},
        {&ItemResUtil::getPet_Eye_L_MC, Body, body},
        {&ItemResUtil::getPet_Eye_R_MC, Body, body},
        {&ItemResUtil::getPet_Brows_L_MC, Body, body},
        {&ItemResUtil::getPet_Brows_R_MC, Body, body},
        {&ItemResUtil::getPet_Nose_MC, Body, body},
        {&ItemResUtil::getPet_Tongue_MC, Body, body},
        {&ItemResUtil::getPet_Lip_F_MC, Body, body},
        {&ItemResUtil::getPet_Lip_B_MC, Body, body},
        {&ItemResUtil::getPet_Face_MC, Body, body},
        {&ItemResUtil::getPet_Neck_MC, Body, body},
        {&ItemResUtil::getPet_Body_F_MC, Body, body},
        {&ItemResUtil::getPet_Body_M_MC, Body, body},
        {&ItemResUtil::getPet_Body_B_MC, Body, body},
        {&ItemResUtil::getPet_Tail_MC, Body, body},
        {&ItemResUtil::getPet_FaceAcss_MC, FaceAcss, &Constant::Pet_Resource_Type_FaceAcss},
        {&ItemResUtil::getPet_HairAcss_MC, HairAcss, &Constant::Pet_Resource_Type_HairAcss},
        {&ItemResUtil::getPet_FaceChar_MC, FaceChar, &Constant::Pet_Resource_Type_FaceChar},
        {&ItemResUtil::getPet_Acss_F_MC, BodyAcss, &Constant::Pet_Resource_Type_BodyAcss},
    };
    return table;
}

PetFigurePane::PetFigurePane(Callback loadPetCompleteFun, Callback petMotionPlayOverFun,
                             platform::EventLoop& loop)
    : loop_(loop),
      loadPetCompleteFun_(std::move(loadPetCompleteFun)),
      petMotionPlayOverFun_(std::move(petMotionPlayOverFun)),
      partStates_(parts().size()),
      startFramePicker_(randomStartFrame) {
    for (auto& slot : loaders_) {
        slot = std::make_unique<LoadPetResUI>([this](int version) { onAnswer(version, true); },
                                              [this](int version) { onAnswer(version, false); },
                                              loop_);
    }
}

void PetFigurePane::loadPetMC() {
    // An earlier load is closed first, so its late answers no longer count. The tick stops before
    // chooseMotion overwrites the motion number in realEntity_, which onTick reads to decide how
    // the old motion runs.
    const int version = counter_.begin();
    stopTick();
    loadItemInfoList_.clear();
    petWithoutMotion_ = false;
    const int petId = temporaryEntity_.getItemNumberByType(Constant::Pet_Resource_Type_Body);
    if (petId <= 0) {
        return;
    }
    chooseMotion(petId);
    chooseRocket();
    chooseBody(petId);
    chooseAccessory(HairAcss, Constant::Pet_Resource_Type_HairAcss);
    chooseAccessory(FaceAcss, Constant::Pet_Resource_Type_FaceAcss);
    chooseAccessory(FaceChar, Constant::Pet_Resource_Type_FaceChar);
    chooseAccessory(BodyAcss, Constant::Pet_Resource_Type_BodyAcss);
    // The count has to be set before the first loadAnim, since a loader may answer inside that
    // call and the counter ignores answers until it is open. chooseBody lists its loader in each
    // load that gets here, so the count is at least 1.
    counter_.open(loadItemInfoList_.size());
    // A loader that holds its file answers within loadAnim, and the last answer may start a
    // new load from the holder, so the list is walked as it was built.
    const std::vector<LoadPetResUI*> listed = loadItemInfoList_;
    for (LoadPetResUI* listedLoader : listed) {
        listedLoader->loadAnim(version);
    }
}

void PetFigurePane::chooseMotion(int petId) {
    const int type = temporaryEntity_.getMotionType();
    const int number = temporaryEntity_.getMotionNumber();
    // An unusable motion request changes neither realEntity_ nor the motion loader, so the load
    // goes on with the motion file that loader already holds, if it holds one.
    if (number < 0 ||
        (type != Constant::PET_MOTION_TYPE_PORTRAIT && type != Constant::PET_MOTION_TYPE_FIGURE)) {
        return;
    }
    realEntity_.setMotionType(type);
    realEntity_.setMotionNumber(number);
    const int figuretype = Constant::getFigureTypeByPetId(petId);
    if (figuretype <= 0) {
        petWithoutMotion_ = true;
        return;
    }
    const PetResFile file = PetResFile::motion(type, figuretype, number);
    loader(Motion).setUrl(cdnUrl_ + file.url, file.resouceName);
    loadItemInfoList_.push_back(&loader(Motion));
}

void PetFigurePane::chooseRocket() {
    const int number = temporaryEntity_.getMotionNumber();
    const bool withRocket = temporaryEntity_.getMotionType() == Constant::PET_MOTION_TYPE_FIGURE &&
                            (number == Constant::PET_FIGURE_MOTION_NUMBER_RISK_GOOUT ||
                             number == Constant::PET_FIGURE_MOTION_NUMBER_RISK_GOBACK);
    if (!withRocket) {
        // The rocket of an earlier motion has to leave both its anchor and its loader, or
        // completeLoad would find its file again and placeParts would show it.
        clearPart(Rocket);
        return;
    }
    const PetResFile file = PetResFile::rocket(number);
    loader(Rocket).setUrl(cdnUrl_ + file.url, file.resouceName);
    loadItemInfoList_.push_back(&loader(Rocket));
}

void PetFigurePane::chooseBody(int petId) {
    // The comparison has to come before setBodyStr, which overwrites the number it reads. Going
    // from "12_3" to "12_5" keeps the number 12, so the file stays and only the tint differs; the
    // loader is listed all the same and answers.
    if (petId != realEntity_.getItemNumberByType(Constant::Pet_Resource_Type_Body)) {
        const PetResFile file = PetResFile::body(petId);
        loader(Body).setUrl(cdnUrl_ + file.url, file.resouceName);
    }
    realEntity_.setBodyStr(temporaryEntity_.getBodyStr());
    loadItemInfoList_.push_back(&loader(Body));
}

void PetFigurePane::chooseAccessory(Role role, const std::string& itemType) {
    const int number = temporaryEntity_.getItemNumberByType(itemType);
    if (number <= 0) {
        realEntity_.setItemStrByType(itemType, "");
        clearPart(role);
        return;
    }
    if (number != realEntity_.getItemNumberByType(itemType)) {
        const PetResFile file = PetResFile::accessory(itemType, number);
        loader(role).setUrl(cdnUrl_ + file.url, file.resouceName);
    }
    // The pointer cannot be null here: an unknown type word yields the number 0 and has returned
    // above.
    realEntity_.setItemStrByType(itemType, *temporaryEntity_.itemStrByType(itemType));
    loadItemInfoList_.push_back(&loader(role));
}

void PetFigurePane::clearPart(Role role) {
    for (std::size_t index = 0; index < parts().size(); ++index) {
        if (parts()[index].from != role) {
            continue;
        }
        // The clip leaves the pet on show at once, before the new load is complete. With
        // lastPlaced reset, changeColor and rocketOnShow no longer find it.
        if (auto& placed = partStates_[index].lastPlaced) {
            takeOut(*placed);
            placed.reset();
        }
    }
    loader(role).removeLoader();
}

void PetFigurePane::onAnswer(int version, bool succeeded) {
    const auto outcome = counter_.answer(version, succeeded);
    if (!outcome) {
        return;
    }
    if (*outcome == PetLoadCounter::Outcome::Failed || petWithoutMotion_) {
        failLoad();
    } else {
        completeLoad();
    }
}

void PetFigurePane::failLoad() {
    stopTick();
    petMotionPlayOverFun_();
}

void PetFigurePane::completeLoad() {
    auto motion = ItemResUtil::getMotion_MC(loader(Motion).getRes_Anim().get());
    if (!motion) {
        failLoad();
        return;
    }
    motion->gotoAndStop(1);
    motion_ = motion;
    for (std::size_t index = 0; index < parts().size(); ++index) {
        const Part& part = parts()[index];
        PartState& state = partStates_[index];
        state.anchor = part.lookup(motion.get());
        const auto& root = loader(part.from).getRes_Anim();
        // The test for a null root is needed because an expired or empty clipRoot also locks to
        // null and would compare equal, which would leave the clip of a dropped file in use.
        if (!root || state.clipRoot.lock() != root) {
            state.clip = part.lookup(root.get());
            state.clipRoot = root;
        }
    }
    itemAnchor_ = ItemResUtil::getPet_MOV_Item_MC(motion.get());
    loadPetCompleteFun_();
}

void PetFigurePane::dealShowFigure() {
    showMotion();
    placeParts();
    // Tinting works on lastPlaced, so it has to follow placeParts.
    for (const std::string* itemType : kTintOrder) {
        changeColor(*itemType, realEntity_.getItemColorIdByType(*itemType));
    }
    placeItemPic();
}

void PetFigurePane::showMotion() {
    // Going back to frame 1 matters when the same motion is shown again: a still motion is not
    // moved further below and would otherwise stand where it last stopped.
    if (motionOnShow_) {
        motionOnShow_->gotoAndStop(1);
        removeChild(motionOnShow_.get());
    }
    stopTick();
    motionOnShow_ = motion_;
    if (!motionOnShow_) {
        return;
    }
    addChild(motionOnShow_);
    if (Constant::isStaticMotion(realEntity_.getMotionNumber()) || playType_ == kPlayTypeStill) {
        petMotionPlayOverFun_();
        return;
    }
    // The start tick and start frame are set before startTick, which may call onTick at once and
    // compute a frame from them.
    motionStartTick_ = loop_.frameClock().nearestTick();
    startFrame_ =
        playType_ == kPlayTypeRandomStart ? startFramePicker_(motionOnShow_->totalFrames()) : 1;
    motionOnShow_->gotoAndStop(startFrame_);
    startTick();
}

void PetFigurePane::placeParts() {
    for (std::size_t index = 0; index < parts().size(); ++index) {
        PartState& state = partStates_[index];
        auto* anchor = dynamic_cast<platform::DisplayObjectContainer*>(state.anchor.get());
        if (!state.clip || anchor == nullptr) {
            continue;
        }
        anchor->addChild(state.clip);
        state.lastPlaced = state.clip;
        // The holders draw the pet at twice its size and smaller.
        if (auto* clip = dynamic_cast<AnimationClip*>(state.clip.get())) {
            clip->setSmoothing(true);
        }
    }
    // The rocket keeps step with the motion instead of running on its own.
    if (platform::MovieClip* rocket = rocketOnShow()) {
        rocket->gotoAndStop(rocket->currentFrame());
    }
}

void PetFigurePane::placeItemPic() {
    auto* anchor = dynamic_cast<platform::DisplayObjectContainer*>(itemAnchor_.get());
    if (!itemPic_ || anchor == nullptr) {
        takeItemPicOut();
        return;
    }
    itemPic_->setPosition(0, 0);
    itemPic_->setScale(1, 1);
    anchor->addChild(itemPic_);
}

void PetFigurePane::takeItemPicOut() {
    if (itemPic_) {
        takeOut(*itemPic_);
        itemPic_.reset();
    }
}

void PetFigurePane::changeColor(const std::string& itemType, int colorId) {
    const auto color = Constant::colorOf(colorId);
    if (itemType.empty() || !color) {
        return;
    }
    for (std::size_t index = 0; index < parts().size(); ++index) {
        const Part& part = parts()[index];
        if (part.tintType == nullptr || *part.tintType != itemType) {
            continue;
        }
        // The clip on show is tinted, not the one last found: after a complete load that is not
        // shown yet, the two can differ.
        if (auto colorChild = ItemResUtil::getColor_MC(partStates_[index].lastPlaced)) {
            colorChild->setTint(color);
        }
    }
}

void PetFigurePane::abandonLoad() {
    counter_.close();
    stopTick();
}

void PetFigurePane::startTick() {
    // playing_ records that a motion should advance, while tick_ is held only when the pet is also
    // on the display. updateTick brings the two into line, here and from onShown and onHidden.
    playing_ = true;
    updateTick();
}

void PetFigurePane::stopTick() {
    playing_ = false;
    tick_.reset();
}

// The clock decides the frame, so a pet off the display needs no tick and shows the right frame
// again as soon as it is back.
void PetFigurePane::updateTick() {
    if (!playing_ || displayRoot() == nullptr) {
        tick_.reset();
        return;
    }
    if (!tick_.active()) {
        platform::FrameClock& clock = loop_.frameClock();
        // The subscription is made before the direct onTick call, since that call may find the
        // motion over and run stopTick. In the other order a finished motion would be left with a
        // live tick.
        tick_ = clock.onTick([this](int64_t tick) { onTick(tick); });
        onTick(clock.tickNow());
    }
}

// The pet's frames are the clock's ticks, so pets and clips change on the same display frame.
static_assert(PetFigurePane::kFramesPerSecond == platform::FrameClock::kFramesPerSecond);

void PetFigurePane::onTick(int64_t tick) {
    // Started on the nearest tick, a motion may begin just before the tick it counts from.
    const int64_t elapsed = std::max<int64_t>(0, tick - motionStartTick_);
    const int frameCount = motionOnShow_->totalFrames();
    if (Constant::isFloopMotion(realEntity_.getMotionNumber())) {
        // With 24 frames and start frame 20, elapsed 0 gives frame 20, elapsed 4 gives 24 % 24 =
        // 0, which becomes frame 24, and elapsed 5 gives frame 1.
        auto frame = static_cast<int>((elapsed + startFrame_) % frameCount);
        frame = frame == 0 ? frameCount : frame;
        showFrame(frame, frame);
        return;
    }
    // A motion played once takes elapsed as its frame: with 24 frames, elapsed 1 shows frame 1, 24
    // shows frame 24 and 25 ends it. At 0 the frame set by showMotion stays.
    if (elapsed == 0) {
        return;
    }
    if (elapsed <= frameCount) {
        showFrame(static_cast<int>(elapsed), static_cast<int>(elapsed));
        return;
    }
    const platform::MovieClip* rocket = rocketOnShow();
    showFrame(frameCount, rocket != nullptr ? rocket->totalFrames() : 1);
    // The callback comes last because it may load or show another motion; stopping the tick or
    // dropping the item picture after it would undo that new start.
    stopTick();
    takeItemPicOut();
    petMotionPlayOverFun_();
}

void PetFigurePane::showFrame(int motionFrame, int rocketFrame) {
    motionOnShow_->gotoAndStop(motionFrame);
    if (platform::MovieClip* rocket = rocketOnShow()) {
        rocket->gotoAndStop(rocketFrame);
    }
}

platform::MovieClip* PetFigurePane::rocketOnShow() const {
    return dynamic_cast<platform::MovieClip*>(partStates_.front().lastPlaced.get());
}

}  // namespace killpetfigure
