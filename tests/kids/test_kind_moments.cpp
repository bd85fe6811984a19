// Each kind instantiates this test with its own table of moments (moments_*.cpp).
#include "kid_moments.h"

namespace moments {

TEST_P(KindMomentsTest, Hold) {
  Play(GetParam());
}

}  // namespace moments
