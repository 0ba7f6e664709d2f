/*
 * Loads every sheet in parallel, indexes the sprites by name, and then bakes either contact sheets
 * or texture pages from them. The index and the figures point into the list of sheets, so that
 * list must keep its size once it is loaded. Sprites are rendered only when a bake asks for them,
 * and before anything reads their pictures.
 */
#include "bake/art.h"

#include <algorithm>

#include "bake/atlas.h"

namespace ember::bake {

Art::Art(const fs::path& assets, const std::vector<fs::path>& sheets,
         const std::vector<fs::path>& rigs, const Cache& cache)
    : cache_(cache) {
  // Paths are made canonical so that one file spelled in two ways is loaded once. The palette is
  // no sheet itself, but goes into the loading of each.
  const fs::path palette = fs::weakly_canonical(assets / "art/palette.svg");
  std::set<fs::path> shown;
  for (const fs::path& file : sheets) shown.insert(fs::weakly_canonical(file));
  std::set<fs::path> files = shown;
  for (const fs::path& file : FindFiles(assets / "art", ".svg")) files.insert(fs::canonical(file));
  files.erase(palette);

  // Sized beforehand, so that each job fills its own slot and no job moves the others' sheets.
  sheets_.resize(files.size());
  Jobs loads;
  for (const fs::path& file : files) {
    loads.emplace_back([&, i = loads.size()] { sheets_[i] = SpriteSheet::Load(file, palette); });
  }
  RunInParallel(loads);
  IndexSprites();

  for (const SpriteSheet& sheet : sheets_) {
    if (!shown.contains(sheet.file)) continue;
    subjects_.push_back({ContactSheetName(sheet), SheetFigures(sheet)});
  }
  // Rigs look up their sprites by name, so they have to wait for the index.
  for (const fs::path& file : rigs) subjects_.push_back(Blame(file, [&] { return LoadRig(file); }));
}

std::vector<fs::path> Art::BakeContactSheets(const fs::path& font, Output& output,
                                             const fs::path& folder) {
  std::set<std::string> needed;
  for (const Subject& subject : subjects_) {
    for (const Figure& figure : subject.figures) {
      for (const Stamp& stamp : figure.stamps) needed.insert(stamp.sprite->name);
    }
  }
  Render(needed);

  const CaptionFont captions(font);
  // One slot per subject keeps the names in order, whichever job ends first.
  std::vector<std::vector<fs::path>> pages(subjects_.size());
  Jobs jobs;
  for (size_t i = 0; i < subjects_.size(); ++i) {
    jobs.emplace_back(
        [&, i] { pages[i] = RenderContactSheet(subjects_[i].figures, captions, cache_); });
  }
  RunInParallel(jobs);

  std::vector<fs::path> names;
  for (size_t i = 0; i < subjects_.size(); ++i) {
    for (size_t page = 0; page < pages[i].size(); ++page) {
      // The first page is "name.png", the second "name.2.png".
      const std::string ending = page == 0 ? ".png" : fmt::format(".{}.png", page + 1);
      names.push_back(folder / (subjects_[i].name + ending));
      output.Copy(pages[i][page], names.back());
    }
  }
  return names;
}

std::string Art::BakeAtlases(Output& output) {
  std::set<std::string> all;
  for (const auto& [name, source] : sprites_) all.insert(name);
  Render(all);

  std::vector<AtlasPage> pages = PlanPages(sheets_);
  Jobs jobs;
  for (AtlasPage& page : pages) {
    jobs.emplace_back([&] { output.Write(page.file, page.Pack()); });
  }
  RunInParallel(jobs);
  // Packing sets the sizes and patches that the index lists, so it must be finished by now.
  return SpriteIndex(pages);
}

void Art::IndexSprites() {
  // Gathers all the clashes, so that one run reports every one of them.
  std::vector<std::string> duplicates;
  for (SpriteSheet& sheet : sheets_) {
    for (Sprite& sprite : sheet.sprites) {
      const auto [first, isNew] = sprites_.emplace(sprite.name, Source{&sprite, &sheet});
      if (isNew) continue;
      duplicates.push_back(fmt::format("{}: the name \"{}\" is already used in {}",
                                       sheet.file.string(), sprite.name,
                                       first->second.sheet->file.string()));
    }
  }
  if (!duplicates.empty()) throw BakeError("{}", fmt::join(duplicates, "\n"));
}

Art::Subject Art::LoadRig(const fs::path& file) const {
  const Rig rig = Rig::Parse(ReadFile(file));
  std::vector<const Sprite*> sprites;
  for (const std::string& name : rig.sprites) {
    if (!sprites_.contains(name)) throw BakeError("no sheet has the sprite \"{}\"", name);
    // Keeps the rig's own order, because poses refer to sprites by their index in it.
    sprites.push_back(sprites_.at(name).sprite);
  }
  return {"rig-" + file.stem().string(), RigFigures(rig, sprites)};
}

std::string Art::ContactSheetName(const SpriteSheet& sheet) const {
  const std::string name = sheet.file.stem();
  const auto namesakes = std::ranges::count_if(
      sheets_, [&](const SpriteSheet& other) { return other.file.stem() == name; });
  // The count includes the sheet itself, so only 2 or more means that the plain name would clash.
  return namesakes > 1 ? sheet.Atlas() + "-" + name : name;
}

void Art::Render(const std::set<std::string>& names) {
  Jobs jobs;
  for (const std::string& name : names) {
    const Source source = sprites_.at(name);
    const std::string place = source.sheet->file.string() + ": " + name;
    // Captures copies, since the locals of this round are gone when the job runs.
    jobs.emplace_back([=, this] { Blame(place, [&] { source.sprite->Render(cache_); }); });
  }
  RunInParallel(jobs);
}

}  // namespace ember::bake
