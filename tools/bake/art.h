// All the drawings and rigs of the game, checked against each other and ready to be baked.
#pragma once

#include "bake/contact_sheet.h"

namespace ember::bake {

class Art {
 public:
  // Reads the given rigs, and every sheet under `assets` together with the given ones.
  Art(const fs::path& assets, const std::vector<fs::path>& sheets,
      const std::vector<fs::path>& rigs, const Cache& cache);

  // Writes the contact sheets of the sheets and rigs that were given, and returns their names.
  std::vector<fs::path> BakeContactSheets(const fs::path& font, Output& output,
                                          const fs::path& folder);

  // Writes the texture pages, and returns the text of their index.
  std::string BakeAtlases(Output& output);

 private:
  struct Subject {
    std::string name;
    std::vector<Figure> figures;
  };
  struct Source {
    Sprite* sprite;
    const SpriteSheet* sheet;
  };

  void IndexSprites();
  Subject LoadRig(const fs::path& file) const;
  std::string ContactSheetName(const SpriteSheet& sheet) const;
  void Render(const std::set<std::string>& names);

  const Cache& cache_;
  std::vector<SpriteSheet> sheets_;
  std::map<std::string, Source> sprites_;
  std::vector<Subject> subjects_;
};

}  // namespace ember::bake
