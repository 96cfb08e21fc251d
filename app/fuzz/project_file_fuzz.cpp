// libFuzzer target: any bytes through the project file loader and the import of old project
// files. A load either succeeds or answers a status with the project as it was; it never
// crashes. Built only with clang (-DSUITE_FUZZ=ON); not part of the test run.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/project/anchor_file_io_utils.h"
#include "app/project/anchor_project.h"
#include "app/project/old_file_loader.h"
#include "persistence/stream.h"

namespace {

// The project's content that a failed load must leave as it was.
std::string ProjectText(const app::TAnchorProject& aProject) {
  std::string text = aProject.ProjectInfo().ToJson();
  for (const auto& position : aProject.Positions()) text += position->ToJson();
  return text;
}

void Check(bool aCondition) {
  if (!aCondition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using model::TLoadProjectStatus;
  app::TAnchorProject project;
  const std::string before = ProjectText(project);
  {
    persistence::TMemoryStream stream;
    stream.Write(aData, aSize);
    stream.SetPosition(0);
    app::TAnchorFileIOUtils io(&project);
    if (io.LoadFromStream(&stream) != TLoadProjectStatus::lpSuccess)
      Check(ProjectText(project) == before && !io.LoadError().empty());  // refused, and says why
    else
      Check(project.Positions().Count() > 0 && project.CurrentPosition() != nullptr);
  }
  app::TAnchorProject other;
  const std::string otherBefore = ProjectText(other);
  persistence::TMemoryStream stream;
  stream.Write(aData, aSize);
  stream.SetPosition(0);
  app::TOldFileLoader loader(&other);
  if (loader.LoadFromStream(&stream) != TLoadProjectStatus::lpSuccess)
    Check(ProjectText(other) == otherBefore && !loader.LoadError().empty());
  else
    Check(other.Positions().Count() == 1);
  return 0;
}
