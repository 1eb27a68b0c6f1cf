#include "engine/base/Ref.h"

namespace eng {

void Object::release() {
    if (--_references > 0) return;
    if (_alive) *_alive = false;
    // A destructor may hold a reference to its own object for a moment; that must not delete it again.
    constexpr int Dying = 1 << 30;
    _references = Dying;
    delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag() {
    if (!_alive) _alive = std::make_shared<bool>(true);
    return _alive;
}

}  // namespace eng
