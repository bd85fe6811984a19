#include "kids/GakiFactory.h"

#include "engine/engine.h"
#include "kids/CHanatare.h"

namespace {

using EnterFn = std::unique_ptr<CGaki> (*)(CGakiManager*, CShop*, CGameMain*, bool);
using RestoreFn = std::unique_ptr<CGaki> (*)(CGakiManager*, CShop*, CGameMain*, float, bool);

struct GakiMaker {
  EnterFn enter;
  RestoreFn restore;
};

template <class Kid>
std::unique_ptr<CGaki> Enter(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain,
                             bool inShop) {
  return std::make_unique<Kid>(gakiManager, shop, gameMain, inShop);
}

template <class Kid>
std::unique_ptr<CGaki> Restore(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain,
                               float waitTime, bool inShop) {
  return std::make_unique<Kid>(gakiManager, shop, gameMain, waitTime, inShop);
}

template <class Kid>
constexpr GakiMaker MakerOf() {
  return {&Enter<Kid>, &Restore<Kid>};
}

// By CGaki::CHARA_TYPE. Kinds whose class is not built yet come as CHanatare.
constexpr GakiMaker kMakers[CGaki::kCharaTypeCount] = {
    MakerOf<CHanatare>(),  // HANATARE
    MakerOf<CHanatare>(),  // OKAME
    MakerOf<CHanatare>(),  // SHUSAI
    MakerOf<CHanatare>(),  // DEBCHIN
    MakerOf<CHanatare>(),  // DEKO
    MakerOf<CHanatare>(),  // TAISHO
    MakerOf<CHanatare>(),  // REMAN
    MakerOf<CHanatare>(),  // SHACYO
    MakerOf<CHanatare>(),  // MUSHISENSHI
    MakerOf<CHanatare>(),  // SHOUGAKUSEI
    MakerOf<CHanatare>(),  // KUMICHO
    MakerOf<CHanatare>(),  // WARASHI
};

const GakiMaker& MakerFor(CGaki::CHARA_TYPE kind) {
  if (kind < 0 || kind >= CGaki::kCharaTypeCount) {
    engine::log("gaki: unknown kind %d, made as HANATARE", static_cast<int>(kind));
    return kMakers[CGaki::HANATARE];
  }
  return kMakers[kind];
}

}  // namespace

std::unique_ptr<CGaki> CreateEnteringGaki(CGaki::CHARA_TYPE kind, CGakiManager* gakiManager,
                                          CShop* shop, CGameMain* gameMain, bool inShop) {
  return MakerFor(kind).enter(gakiManager, shop, gameMain, inShop);
}

std::unique_ptr<CGaki> CreateRestoringGaki(CGaki::CHARA_TYPE kind, CGakiManager* gakiManager,
                                           CShop* shop, CGameMain* gameMain, float waitTime,
                                           bool inShop) {
  return MakerFor(kind).restore(gakiManager, shop, gameMain, waitTime, inShop);
}
