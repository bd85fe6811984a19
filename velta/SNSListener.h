// The share-result interface: the Twitter, Facebook and LINE shares of velta::Util report
// through it right after their host call, with true also when the host has no such method.
#pragma once

namespace velta {

class SNSListener {
 public:
  virtual ~SNSListener() = default;
  virtual void OnSnsFinished(bool succeeded) = 0;
};

}  // namespace velta
