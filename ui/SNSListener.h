// The share-result interface: a share request of the in-house library reports through it
// once the request has been handed to the host.
#pragma once

namespace velta {

class SNSListener {
 public:
  virtual ~SNSListener() = default;
  virtual void OnSnsFinished(bool succeeded) = 0;
};

}  // namespace velta
