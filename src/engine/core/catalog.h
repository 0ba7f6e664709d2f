// The scenes and templates of a game, by name. Both are builders: functions that lay out and wire
// an object while it is still asleep.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class Object;

using Builder = std::function<void(Object&)>;

struct Template {
  std::string folder;
  std::string name;
  Builder build;
};

class Catalog {
 public:
  void AddScene(std::string name, Builder build);
  // `path` is a name, or a folder and a name: "Gold", "MovePatterns/Path1".
  const Template& AddTemplate(std::string_view path, Builder build);

  const Builder* FindScene(std::string_view name) const;
  const Template* FindTemplate(std::string_view path) const;
  // A folder's templates in the order in which they were added. The folder's case does not matter.
  std::vector<const Template*> TemplatesIn(std::string_view folder) const;
  const std::deque<Template>& Templates() const { return templates_; }

 private:
  std::map<std::string, Builder, std::less<>> scenes_;
  std::deque<Template> templates_;
  std::map<std::string, const Template*, std::less<>> byPath_;
};

}  // namespace ember
