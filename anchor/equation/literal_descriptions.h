#pragma once
// The editor help catalogue: what each command offers to insert, grouped.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace anchor::equation {

struct TTokenDescription {
  std::string Caption;   // short label
  std::string Group;     // catalogue group
  std::string Hint;      // descriptive name
  std::string Template;  // formula text to insert

  bool operator==(const TTokenDescription&) const = default;
};

class TTokenClassDescriptions;
using ITokenClassDescriptions = std::shared_ptr<TTokenClassDescriptions>;

class TTokenClassDescriptions {
 public:
  using TGroup = std::pair<std::string, std::vector<TTokenDescription>>;

  static ITokenClassDescriptions Create() { return std::make_shared<TTokenClassDescriptions>(); }

  /// Appends to the list of the record's group, creating the group when it is new.
  void AddDescription(const TTokenDescription& aLiteralDescription);
  void AddDescriptions(const TTokenClassDescriptions& aTokenClassDescription);
  /// Sorted by code-unit comparison.
  std::vector<std::string> GetGroupNames() const;
  /// The groups in the order they were first used.
  const std::vector<TGroup>& GetGroups() const { return FGroups; }
  /// All records, group by group, in insertion order within a group.
  std::vector<TTokenDescription> GetItems() const;

 private:
  std::vector<TGroup> FGroups;
};

}  // namespace anchor::equation
