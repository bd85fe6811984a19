/*
 * Tests every letter on each call, so OnCollection is called again for letters reached earlier;
 * letter 1 needs 4 entries, letter 12 needs 48.
 */
#include "ui/CLetterCollection.h"

#include "core/Common.h"
#include "core/GameManager.h"

namespace {

constexpr int kLetterCount = 12;
constexpr int kEntriesPerLetter = 4;

}  // namespace

void CLetterCollection::Update() {
  GameManager* gm = GameManager::GetInstance();
  for (int k = 1; k <= kLetterCount; ++k) {
    if (gm->GetCollectionCount() >= kEntriesPerLetter * k)
      gm->OnCollection(kZukanLetterFirst - 1 + k);
  }
}
