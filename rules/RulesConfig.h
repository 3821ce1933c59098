#pragma once
// The rules' design values that the scenes set (unlock levels, item counts per kind, stage counts,
// ability text ids ...). They ship in the content pack as one JSON object with a section per rules
// class; Parse checks every section against the fields its class declares, so a missing value, an
// unknown name or a bad length is a load error, not a zero found later in play.

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/SceneArray.h"

class RulesConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether the scene must give a value, or the object's own default may stand.
enum class ConfigNeed { Required, Optional };

// One settable field of a rules class: its name, whether the scene must give it, the lengths an
// array value may have (scalars are length 1), and how it is stored into an object.
template <class T>
struct ConfigField {
  std::string name;
  bool required = true;
  int32_t minLength = 1;
  int32_t maxLength = 1;
  bool isArray = false;
  std::function<void(T&, const std::vector<int32_t>&)> store;
  // The value an object holds (every entry of an array).
  std::function<std::vector<int32_t>(const T&)> read;
};

template <class T>
ConfigField<T> SceneValue(std::string name, int32_t T::*member, ConfigNeed need = ConfigNeed::Required) {
  return {std::move(name),
          need == ConfigNeed::Required,
          1,
          1,
          false,
          [member](T& target, const std::vector<int32_t>& v) { target.*member = v[0]; },
          [member](const T& source) { return std::vector<int32_t>{source.*member}; }};
}

// An array field; the scene may give fewer entries than the array holds (from minLength), the
// rest stay 0.
template <class T, std::size_t N>
ConfigField<T> SceneValues(std::string name, SceneArray<int32_t, N> T::*member, int32_t minLength = N,
                           ConfigNeed need = ConfigNeed::Required) {
  return {std::move(name),
          need == ConfigNeed::Required,
          minLength,
          static_cast<int32_t>(N),
          true,
          [member](T& target, const std::vector<int32_t>& v) {
            auto& array = target.*member;
            for (std::size_t i = 0; i < N; ++i) array[i] = i < v.size() ? v[i] : 0;
          },
          [member](const T& source) {
            std::vector<int32_t> v(N);
            for (std::size_t i = 0; i < N; ++i) v[i] = (source.*member)[static_cast<std::ptrdiff_t>(i)];
            return v;
          }};
}

class RulesConfig {
 public:
  using Values = std::map<std::string, std::vector<int32_t>, std::less<>>;

  // Reads and checks the whole configuration; throws RulesConfigError naming what is wrong.
  static RulesConfig Parse(std::string_view json);

  // The values given for one class (empty when the class has no section).
  const Values& Section(std::string_view name) const;

  // Stores the section of T's fields into a freshly created object; fields the configuration
  // leaves out keep the object's own defaults.
  template <class T>
  void ApplyTo(T& target) const {
    const Values& values = Section(T::ConfigName());
    for (const auto& field : T::ConfigFields()) {
      auto it = values.find(field.name);
      if (it != values.end()) field.store(target, it->second);
    }
  }

 private:
  std::map<std::string, Values, std::less<>> sections_;
};
