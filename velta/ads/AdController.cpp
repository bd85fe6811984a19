#include "velta/ads/AdController.h"

#include "engine/settings.h"

namespace velta {

namespace {
constexpr int kNoStoredIndex = -1;
}  // namespace

AdController::AdController(std::string name) : name(std::move(name)) {}

AdController::~AdController() {
  // In list order: the order a vector destroys its elements in differs between libraries.
  for (auto& adaptor : adaptors) adaptor.reset();
}

void AdController::addAdAdaptor(AdBaseAdaptor* adaptor) {
  if (adaptor) adaptors.emplace_back(adaptor);
}

void AdController::prepare() {
  for (const auto& adaptor : adaptors) {
    adaptor->prepare();
    adaptor->hide();
  }
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  index = settings->getIntegerForKey(key().c_str(), kNoStoredIndex);
  if (index == kNoStoredIndex) {
    index = 0;
    settings->setIntegerForKey(key().c_str(), index);
  } else {
    next();
  }
  storeIndex();
}

void AdController::next() {
  // Stepped as unsigned: a damaged stored maximum wraps instead of overflowing. A negative
  // index, or one past a list that got shorter, starts again at 0.
  const unsigned following = static_cast<unsigned>(index) + 1u;
  index = following < adaptors.size() ? static_cast<int>(following) : 0;
  storeIndex();
}

void AdController::show() {
  for (std::size_t i = 0; i < adaptors.size(); ++i) {
    if (static_cast<int>(i) == index)
      adaptors[i]->show();
    else
      adaptors[i]->hide();
  }
}

void AdController::hide() {
  for (const auto& adaptor : adaptors) adaptor->hide();
}

void AdController::storeIndex() {
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  settings->setIntegerForKey(key().c_str(), index);
  settings->flush();
}

}  // namespace velta
