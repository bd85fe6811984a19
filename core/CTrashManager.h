// Owns the trash pieces: restores them with the game scene, creates new ones about
// once a minute, catches up the time away, routes taps and saves the web places.
#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"

class CGameMain;
class CTrash;

class CTrashManager final {
 public:
  static constexpr int kWebPlaceCount = 3;

  explicit CTrashManager(CGameMain* gameMain);  // registers, restores, catches up
  ~CTrashManager();                             // saves, then deletes every piece
  CTrashManager(const CTrashManager&) = delete;
  CTrashManager& operator=(const CTrashManager&) = delete;

  void Update(float dt);
  void Draw();
  void OnTouchBegan(engine::point p);  // every piece answers; finished ones are erased after
  void DataSave();
  void EntryTrash();                          // one creation attempt during play
  void TrashWaitCreate(CGameMain* gameMain);  // catch-up on the return from the background
  void OffSpiderTrash(int index);             // frees web place index
  // Takes over a piece and destroys it; the manager's own pieces are not touched.
  void DeleteTrash(std::unique_ptr<CTrash> trash);

  bool GetSpiderFlag(int index) const;
  std::size_t GetTrashCount() const { return trashes.size(); }

 private:
  void MinuteStep(CGameMain* layer);             // one minute of time away, restored looks
  void AddWeb(CGameMain* layer, bool restored);  // draws a place; a free one gets a web

  CGameMain* gameMain = nullptr;  // the layer new webs join
  bool spiderFlags[kWebPlaceCount] = {};
  std::vector<std::unique_ptr<CTrash>> trashes;  // in creation order
};
