// "MainScene": the hub, and every screen and dialog that is reached from it.
#pragma once

namespace ember {

class Object;

void BuildMainScene(Object& scene);

}  // namespace ember
