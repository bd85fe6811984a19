/*
 * Feeds the shared shelf code the sweets table and ties the shelf's registration with GameManager
 * to its lifetime. The constructor registers first and then builds, which runs the catch-up
 * lottery at once.
 */
#include "core/COkashiCollection.h"

#include "core/CShop.h"
#include "core/Common.h"
#include "core/GameManager.h"

namespace {

// Items come in threes, one three per shop level, so level 2 stocks the first six. The -1 entries
// are padding: tiers 3 and 4 are indexed 0 to 2 only.
const CShelfCollection::Traits kOkashiTraits = {
    &CShop::GetOkashiLV,
    okashiTexture,
    {{72, 461},
     {72, 461},
     {72, 461},
     {143, 499},
     {143, 499},
     {143, 499},
     {594, 399},
     {594, 399},
     {594, 399},
     {308, 534},
     {308, 534},
     {328, 670},
     {501, 504},
     {501, 504},
     {501, 504}},
    {2.0f, 2.1f, 2.2f, 1.7f, 1.8f, 1.9f, 3.8f, 3.9f, 4.0f, 1.4f, 1.5f, 1.6f, 1.1f, 1.2f, 1.3f},
    true,  // draws while createOkashi is set
    2,     // takes the first half of the catch-up
    {{1, 3, 5, 6}, {8, 10, 13, 15}, {17, 18, 20, 22}, {25, 27, 29, -1}, {30, 32, 34, -1}},
};

}  // namespace

COkashiCollection::COkashiCollection(CGameMain* gameMain, CShop* shop, CInformation* information)
    : CShelfCollection(kOkashiTraits, shop) {
  GameManager::GetInstance()->SaveOkashiCollectionPtr(this);
  Build(gameMain, information);
}

COkashiCollection::~COkashiCollection() {
  GameManager::GetInstance()->ClearOkashiCollectionPtr(this);
}
