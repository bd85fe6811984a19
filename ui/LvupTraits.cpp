/*
 * Holds the constant data and shop calls that differ between the three level-up kinds, so that
 * code using them can work from one LvupTraits row.
 */
#include "ui/LvupTraits.h"

#include "core/CShop.h"

namespace {

// Rows must stand in the order of LvupKind's values, which index them. The leading numbers 0, 1
// and 5 are not that index.
const LvupTraits kTraits[] = {
    {0, "UI_Icon_01_okashi.png", 190.0f, [](const CShop& s) { return s.GetOkashiLV(); },
     [](CShop& s) { s.OkashiLvup(); }, "UI_button_03_LVUPokashi.png",
     "UI_button_03_LVUPokashi_on.png", CIconTouchEffect::TEXTURE_LVUP_OKASHI, "UI_BG_03_okashi.png",
     "UI_Others_02_okashi.png", 0.9f, 0.4f, false},
    {1, "UI_Icon_02_omocha.png", 320.0f, [](const CShop& s) { return s.GetOmotyaLV(); },
     [](CShop& s) { s.OmotyaLvup(); }, "UI_button_04_LVUPomocha.png",
     "UI_button_04_LVUPomocha_on.png", CIconTouchEffect::TEXTURE_LVUP_OMOTYA, "UI_BG_04_omocha.png",
     "UI_Others_01_omocha.png", 1.0f, 0.5f, true},
    {5, "UI_Icon_05_souji.png", 450.0f, [](const CShop& s) { return s.GetSouziLV(); },
     [](CShop& s) { s.SouziLvup(); }, "UI_button_02_LVUPsouji.png", "UI_button_02_LVUPsouji_on.png",
     CIconTouchEffect::TEXTURE_LVUP_SOUZI, "UI_BG_02_souji.png", "UI_Others_03_souji.png", 1.0f,
     0.5f, true},
};

}  // namespace

// Does no range check. The reference stays valid, as the table is static.
const LvupTraits& LvupTraitsOf(LvupKind kind) {
  return kTraits[static_cast<int>(kind)];
}
