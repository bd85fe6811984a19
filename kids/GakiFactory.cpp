/*
 * Maps a kind of kid to a pair of functions that build it, one for each constructor signature. The
 * two public functions look the pair up through MakerFor and call one half; the caller owns the
 * result. A new kind needs its include, both constructors and a table row at its enum position,
 * since the row's index is the kind.
 */
#include "kids/GakiFactory.h"

#include "engine/engine.h"
#include "kids/CDebchin.h"
#include "kids/CDeko.h"
#include "kids/CHanatare.h"
#include "kids/CKumicho.h"
#include "kids/CMushiSenshi.h"
#include "kids/COkame.h"
#include "kids/CReman.h"
#include "kids/CShacyo.h"
#include "kids/CShougakusei.h"
#include "kids/CShusai.h"
#include "kids/CTaisho.h"
#include "kids/CWarashi.h"

namespace {

using EnterFn = std::unique_ptr<CGaki> (*)(CGakiManager*, CShop*, CGameMain*, bool);
using RestoreFn = std::unique_ptr<CGaki> (*)(CGakiManager*, CShop*, CGameMain*, float, bool);

struct GakiMaker {
  EnterFn enter;
  RestoreFn restore;
};

// An instance per class gives a plain function address with a common signature, which a
// constructor can't provide. The kid is handed out as a CGaki and deleted through it, so CGaki
// needs a virtual destructor.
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

// By CGaki::CHARA_TYPE.
constexpr GakiMaker kMakers[CGaki::kCharaTypeCount] = {
    MakerOf<CHanatare>(),     // HANATARE
    MakerOf<COkame>(),        // OKAME
    MakerOf<CShusai>(),       // SHUSAI
    MakerOf<CDebchin>(),      // DEBCHIN
    MakerOf<CDeko>(),         // DEKO
    MakerOf<CTaisho>(),       // TAISHO
    MakerOf<CReman>(),        // REMAN
    MakerOf<CShacyo>(),       // SHACYO
    MakerOf<CMushiSenshi>(),  // MUSHISENSHI
    MakerOf<CShougakusei>(),  // SHOUGAKUSEI
    MakerOf<CKumicho>(),      // KUMICHO
    MakerOf<CWarashi>(),      // WARASHI
};

// Kinds from 0 to kCharaTypeCount - 1 index the table. Others, such as -1, are logged and get
// HANATARE's makers, so the caller still receives a kid, though of another class.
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
