#pragma once
// The culture that number display follows. The game starts in the invariant culture; one scene
// component may switch the whole game to Russian. Storage and tables never look at it: they
// always use engine/Numbers.h.

#include <string_view>

class Culture {
 public:
  enum class Id { Invariant, Russian };

  static const Culture& Invariant();
  static const Culture& Russian();

  // The culture all display formatting follows unless it names one.
  static const Culture& Current();
  static void SetCurrent(Id id);

  Id GetId() const { return id_; }
  std::string_view Name() const { return name_; }
  std::string_view EnglishName() const { return englishName_; }
  std::string_view GroupSeparator() const { return groupSeparator_; }
  std::string_view DecimalSeparator() const { return decimalSeparator_; }
  std::string_view NegativeSign() const { return "-"; }
  std::string_view NaNSymbol() const { return nanSymbol_; }
  std::string_view PositiveInfinity() const { return positiveInfinity_; }
  std::string_view NegativeInfinity() const { return negativeInfinity_; }

 private:
  constexpr Culture(Id id, std::string_view name, std::string_view englishName, std::string_view group,
                    std::string_view decimal, std::string_view nan, std::string_view posInf, std::string_view negInf)
      : id_(id),
        name_(name),
        englishName_(englishName),
        groupSeparator_(group),
        decimalSeparator_(decimal),
        nanSymbol_(nan),
        positiveInfinity_(posInf),
        negativeInfinity_(negInf) {}

  Id id_;
  std::string_view name_;
  std::string_view englishName_;
  std::string_view groupSeparator_;
  std::string_view decimalSeparator_;
  std::string_view nanSymbol_;
  std::string_view positiveInfinity_;
  std::string_view negativeInfinity_;
};
