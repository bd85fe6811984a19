/*
 * Describes the toys shelf to the shared shelf code and keeps its GameManager registration matched
 * to its lifetime.
 */
#include "core/COmotyaCollection.h"

#include "core/CShop.h"
#include "core/Common.h"
#include "core/GameManager.h"

namespace {

// Item 6 sits above its neighbours 7 and 8.
const CShelfCollection::Traits kOmotyaTraits = {
    &CShop::GetOmotyaLV,
    omotyaTexture,
    {{533, 381},
     {533, 381},
     {533, 381},
     {561, 636},
     {561, 636},
     {561, 636},
     {97, 703},
     {97, 703},
     {97, 703},
     {517, 735},
     {517, 735},
     {517, 735},
     {583, 923},
     {583, 923},
     {64, 850}},
    {2.3f, 2.4f, 2.5f, 2.9f, 3.0f, 3.1f, 5.1f, 3.3f, 3.4f, 3.2f, 2.7f, 2.8f, 3.0f, 3.1f, 3.2f},
    false,  // draws while createOkashi is clear
    1,      // takes the whole catch-up bound
    {{0, 2, 4, 7}, {9, 11, 12, 14}, {16, 19, 21, 23}, {24, 26, 28, -1}, {31, 33, 35, -1}},
};

}  // namespace

COmotyaCollection::COmotyaCollection(CGameMain* gameMain, CShop* shop, CInformation* information)
    : CShelfCollection(kOmotyaTraits, shop) {
  GameManager::GetInstance()->SaveOmotyaCollectionPtr(this);
  // CShop builds this shelf after the sweets, and both advance one draw count. With
  // GetEndCreateSecond() at 2520 and the count at 0, the sweets stop after 3 draws (bound 1260)
  // and this call makes draws 4 to 6.
  Build(gameMain, information);
}

COmotyaCollection::~COmotyaCollection() {
  GameManager::GetInstance()->ClearOmotyaCollectionPtr(this);
}
