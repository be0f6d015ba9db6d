// The prepared-answer finder as the recognisers see it: whether a prepared
// legislation answer exists for a message, and how it was found. The finder
// itself belongs to the answers subsystem; until one is installed, the empty
// finder answers nothing (as with an empty answers file).
#pragma once
#include <memory>
#include <optional>
#include <string_view>

namespace kovelti {

struct HazirCevapIzi {
    bool desenle = false;   // found by one of the answer's own patterns
    double puan = 0.0;      // score of a match found otherwise
};

class HazirCevapBulucu {
public:
    virtual ~HazirCevapBulucu() = default;
    virtual std::optional<HazirCevapIzi> bul(std::string_view ham) const = 0;
};

class BosHazirCevapBulucu final : public HazirCevapBulucu {
public:
    std::optional<HazirCevapIzi> bul(std::string_view) const override { return std::nullopt; }
};

// The process finder (the empty one until another is installed).
const HazirCevapBulucu& hazir_cevap_bulucu();
// Installs a finder for the process (start-up or tests, before concurrent use);
// null restores the empty finder.
void hazir_cevap_bulucu_ata(std::shared_ptr<const HazirCevapBulucu> bulucu);

}  // namespace kovelti
