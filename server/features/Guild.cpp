#include "server/core/Feature.h"
#include "server/model/Guilds.h"

namespace server {
namespace {

const Feature guild("guild", [](Registry& on) { on.veteran(leadBotGuild); });

}  // namespace
}  // namespace server
