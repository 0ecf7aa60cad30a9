#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zado::entity {

// One gift of the web service's gift catalogue.
class PresentItemsEntity {
public:
    static inline const std::string DEFAULT_AFTER_PLAY = "stop";

    int32_t getId() const { return id_; }
    void setId(int32_t value) { id_ = value; }
    const std::string& getName() const { return pName_; }
    void setName(std::string value) { pName_ = std::move(value); }
    // The category, 1 to 5; rows of any other type are kept and never shown.
    int32_t getType() const { return pType_; }
    void setType(int32_t value) { pType_ = value; }
    double getPrice() const { return price_; }
    void setPrice(double value) { price_ = value; }
    int32_t getAddKnown() const { return addKnown_; }
    void setAddKnown(int32_t value) { addKnown_ = value; }
    int32_t getAddCharm() const { return addCharm_; }
    void setAddCharm(int32_t value) { addCharm_ = value; }
    double getAddMoney() const { return addMoney_; }
    void setAddMoney(double value) { addMoney_ = value; }
    // "remove" clears the gift's animation after its last frame; anything else leaves it there.
    const std::string& getMovieAfterPlayOpt() const { return movieafterplayopt_; }
    void setMovieAfterPlayOpt(std::string value) { movieafterplayopt_ = std::move(value); }

private:
    int32_t id_ = 0;
    std::string pName_;
    int32_t pType_ = 0;
    double price_ = 0;
    int32_t addKnown_ = 0;
    int32_t addCharm_ = 0;
    double addMoney_ = 0;
    std::string movieafterplayopt_ = DEFAULT_AFTER_PLAY;
};

}  // namespace zado::entity
