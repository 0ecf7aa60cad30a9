#pragma once

// Pet files built in memory, kept in the device's stores or served by a scripted content server,
// and a stage on a manual clock whose loop also takes the decoder's answers.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/anim/AnimationFixtures.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "support/ShellFixture.h"
#include "zado/util/SaveData.h"

namespace petfixture {

inline const std::vector<std::string> kBodyClips{
    "MOV_Pet_Head", "MOV_Pet_Eye_L",  "MOV_Pet_Eye_R",  "MOV_Pet_Brows_L", "MOV_Pet_Brows_R",
    "MOV_Pet_Nose", "MOV_Pet_Tongue", "MOV_Pet_Lip_F",  "MOV_Pet_Lip_B",   "MOV_Pet_Face",
    "MOV_Pet_Neck", "MOV_Pet_Body_F", "MOV_Pet_Body_M", "MOV_Pet_Body_B",  "MOV_Pet_Tail"};
inline const std::vector<std::string> kOtherAnchors{"MOV_Pet_FaceOn",  "MOV_Pet_HairOn",
                                                    "MOV_Pet_Feature", "MOV_Pet_Acss",
                                                    "MOV_Pet_Rocket",  "MOV_Item"};

// A motion file: MOV_Pet of that many frames with every anchor, each moving a pixel a frame.
inline animfixtures::Bytes motionFile(int frames) {
    std::string anchors;
    std::vector<std::string> names = kBodyClips;
    names.insert(names.end(), kOtherAnchors.begin(), kOtherAnchors.end());
    for (const std::string& name : names) {
        anchors += "<child name=\"" + name + "\" x=\"0\" y=\"0\"><at frame=\"" +
                   std::to_string(frames) + "\" x=\"" + std::to_string(frames) +
                   "\" y=\"0\"/></child>";
    }
    return animfixtures::container(
        "<animation root=\"main\"><symbol id=\"main\" frames=\"1\"><child name=\"MOV_Pet\" "
        "symbol=\"pet\"/></symbol><symbol id=\"pet\" frames=\"" +
        std::to_string(frames) + "\">" + anchors + "</symbol></animation>");
}

// A file whose root holds the named clips, each with a child "Color" that takes a tint.
inline animfixtures::Bytes partFile(const std::vector<std::string>& clips, int frames = 1) {
    std::string children;
    for (const std::string& name : clips) {
        children += "<child name=\"" + name + "\" symbol=\"part\"/>";
    }
    return animfixtures::container(
        "<animation root=\"main\"><symbol id=\"main\" frames=\"1\">" + children +
        "</symbol><symbol id=\"part\" frames=\"" + std::to_string(frames) +
        "\"><child name=\"Color\" symbol=\"paint\" tint=\"true\"/></symbol>"
        "<symbol id=\"paint\" frames=\"1\"/></animation>");
}

inline animfixtures::Bytes bodyFile() {
    return partFile(kBodyClips);
}

}  // namespace petfixture

class PetFixture : public ShellFixture {
protected:
    static constexpr const char* kCdn = "http://cdn";

    PetFixture() {
        common::util::StaticHttpClientContainer::setHttpClient(&http);
        zado::util::SaveData::setBackends(stores, credentials);
    }
    ~PetFixture() override { common::util::StaticHttpClientContainer::setHttpClient(nullptr); }

    static void store(const std::string& name, const animfixtures::Bytes& bytes) {
        zado::util::SaveData::saveZadoGameResource(name, bytes);
    }
    // Runs the loop, without moving the clock, until done holds; the decoder answers on it.
    ::testing::AssertionResult pump(const std::function<bool()>& done) {
        for (int pass = 0; pass < 500; ++pass) {
            if (done()) {
                return ::testing::AssertionSuccess();
            }
            loop.runOnce(10);
        }
        return ::testing::AssertionFailure() << "the loop never got there";
    }
    // The index of the request for that address, answered with the bytes.
    void serve(std::size_t index, const animfixtures::Bytes& bytes) {
        http.respond(index, std::string(bytes.begin(), bytes.end()));
    }
    std::vector<std::string> requestedUrls() const {
        std::vector<std::string> urls;
        for (std::size_t index = 0; index < http.requestCount(); ++index) {
            urls.push_back(http.request(index).url);
        }
        return urls;
    }

    platform::ScriptedHttpClient http;
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
};
