/*
 * Parses the JSON configuration into plain integer lists, one map per rules class, and refuses the
 * whole text at the first fault. Parse first rejects unknown sections, then reads each of the four
 * sections against the fields its class declares, and last checks the item counts against the save
 * record. Scalars are stored as lists of length 1, so ApplyTo can hand every field to its store
 * function in the same form.
 */
#include "rules/RulesConfig.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <set>

#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Sp.h"
#include "rules/Unlock_Lv_Manager.h"

namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& what) { throw RulesConfigError("rules configuration: " + what); }

int32_t ToInt32(const Json& value, const std::string& where) {
  if (!value.is_number_integer()) Fail(where + " must be a whole number");
  // The parser keeps non-negative whole numbers as unsigned, so they are compared as unsigned:
  // 18446744073709551615 read as int64_t would turn into -1 and pass the range test. A number
  // written as 1.0 is a float and has already been refused above.
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
      Fail(where + " is out of range");
  } else {
    int64_t v = value.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
      Fail(where + " is out of range");
  }
  return value.get<int32_t>();
}

// Reads one class's section, checking it against the fields the class declares.
template <class T>
RulesConfig::Values ReadSection(const Json& root) {
  const std::string section = T::ConfigName();
  RulesConfig::Values values;
  auto it = root.find(section);
  // Fail never returns, so the iterator is valid when it is dereferenced below.
  if (it == root.end() || !it->is_object()) Fail("the section " + section + " is missing");
  const Json& object = *it;
  std::set<std::string> known;
  for (const auto& field : T::ConfigFields()) {
    known.insert(field.name);
    const std::string where = section + "." + field.name;
    auto found = object.find(field.name);
    if (found == object.end()) {
      if (field.required) Fail(where + " is missing");
      // A left-out optional field gets no entry in the map, which is how ApplyTo knows to keep the
      // object's default.
      continue;
    }
    std::vector<int32_t> numbers;
    if (field.isArray) {
      if (!found->is_array()) Fail(where + " must be a list of whole numbers");
      for (size_t i = 0; i < found->size(); ++i)
        numbers.push_back(ToInt32((*found)[i], where + "[" + std::to_string(i) + "]"));
      auto n = static_cast<int32_t>(numbers.size());
      if (n < field.minLength || n > field.maxLength)
        Fail(where + " has " + std::to_string(n) + " entries, expected " + std::to_string(field.minLength) +
             (field.minLength == field.maxLength ? "" : " to " + std::to_string(field.maxLength)));
    } else {
      numbers.push_back(ToInt32(*found, where));
    }
    values.emplace(field.name, std::move(numbers));
  }
  // Runs after the field loop because the set of known names is complete only then; a misspelt
  // optional name is caught here instead of being silently ignored.
  for (const auto& [name, value] : object.items())
    if (!known.count(name)) Fail(section + "." + name + " is not a known value");
  return values;
}

// Item counts must fit the save-record arrays of their kind, or the catalogue would read past them.
void CheckItemCounts(const RulesConfig::Values& values) {
  // The lookup by at() throws a different exception type when the entry is absent, so MAX_EQ_INDEX
  // has to be declared as a required field.
  const auto& counts = values.at("MAX_EQ_INDEX");
  for (int32_t kind = 0; kind < static_cast<int32_t>(counts.size()); ++kind) {
    int32_t n = counts[static_cast<size_t>(kind)];
    int32_t cap = DB_Equipment_Manager::RecordCapacity(kind);
    // A count equal to the capacity is accepted, since items are numbered from 1: with a capacity
    // of 99, 99 passes and 100 fails.
    if (n < 0 || n > cap)
      Fail("DB_Equipment_Manager.MAX_EQ_INDEX[" + std::to_string(kind) + "] is " + std::to_string(n) +
           ", the save record holds items 1 to " + std::to_string(cap));
  }
}

}  // namespace

RulesConfig RulesConfig::Parse(std::string_view json) {
  // With exceptions switched off, malformed text comes back as a discarded value, so it is
  // reported as a RulesConfigError like the other faults.
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) Fail("the text is not a JSON object");
  static const std::set<std::string> kSections = {DataBaseScript::ConfigName(), DB_Equipment_Manager::ConfigName(),
                                                  Unlock_Lv_Manager::ConfigName(), Database_Sp::ConfigName()};
  for (const auto& [name, value] : root.items())
    if (!kSections.count(name)) Fail("the section " + name + " is not known");
  RulesConfig config;
  config.sections_.emplace(DataBaseScript::ConfigName(), ReadSection<DataBaseScript>(root));
  config.sections_.emplace(DB_Equipment_Manager::ConfigName(), ReadSection<DB_Equipment_Manager>(root));
  config.sections_.emplace(Unlock_Lv_Manager::ConfigName(), ReadSection<Unlock_Lv_Manager>(root));
  config.sections_.emplace(Database_Sp::ConfigName(), ReadSection<Database_Sp>(root));
  // Needs the equipment section already stored, and so comes after the reads.
  CheckItemCounts(config.Section(DB_Equipment_Manager::ConfigName()));
  return config;
}

const RulesConfig::Values& RulesConfig::Section(std::string_view name) const {
  // Static, so the reference returned for an unknown name stays valid; a found section lives only
  // as long as this RulesConfig.
  static const Values kNone;
  auto it = sections_.find(name);
  return it == sections_.end() ? kNone : it->second;
}
