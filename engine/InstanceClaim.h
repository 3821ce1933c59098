#pragma once
// The per-scene singleton's claim on its class's static `instance` pointer. Hold one as a
// member, initialised with the pointer and `this`: the pointer is set when the component is
// made and cleared when it goes, but only if it still points at this object, so a newer
// claim is never undone by an older object leaving. A second claim while another object
// holds the pointer is an error in the developer log; the newer object takes it over.
//
//   class Scoreboard : public engine::Component {
//    public:
//     inline static Scoreboard* instance = nullptr;
//    private:
//     engine::InstanceClaim<Scoreboard> claim_{instance, this, "Scoreboard"};  // the name for the report
//   };

#include <string_view>

namespace engine {

namespace detail {
void ReportSecondClaim(std::string_view type);
}

template <class T>
class InstanceClaim {
 public:
  InstanceClaim(T*& slot, T* self, std::string_view type = {}) : slot_(slot), self_(self) {
    if (slot_ != nullptr && slot_ != self_) detail::ReportSecondClaim(type);
    slot_ = self_;
  }
  ~InstanceClaim() {
    if (slot_ == self_) slot_ = nullptr;
  }
  InstanceClaim(const InstanceClaim&) = delete;
  InstanceClaim& operator=(const InstanceClaim&) = delete;

 private:
  T*& slot_;
  T* self_;
};

}  // namespace engine
