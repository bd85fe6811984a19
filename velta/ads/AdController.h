// A named list of ad adaptors shown one at a time; which one moves on by one at every
// prepare and is kept in stored settings under name + "_idx".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "velta/ads/AdBaseAdaptor.h"

namespace velta {

class AdController {
 public:
  explicit AdController(std::string name);
  virtual ~AdController();
  AdController(const AdController&) = delete;
  AdController& operator=(const AdController&) = delete;

  void addAdAdaptor(AdBaseAdaptor* adaptor);  // owned from then on; null is ignored
  void prepare();  // prepares and hides every adaptor, then moves the index on
  void next();
  void show();  // the adaptor at the index shows, the others hide
  void hide();

  int getIndex() const { return index; }

 private:
  std::string key() const { return name + "_idx"; }
  void storeIndex();

  std::string name;
  std::vector<std::unique_ptr<AdBaseAdaptor>> adaptors;
  int index = 0;
};

}  // namespace velta
