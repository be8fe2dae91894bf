/*
 * Prints the contents of a stored file as one JSON line, using a prepared runtime with no game
 * launched.
 */
#include "engine/core/files.h"
#include "sdk/framework/storage/storix_utils.h"
#include "tools/drive/commands.h"

namespace quorbit::commands {

void Dump(DrivenGame& game, const Arguments& arguments) {
  if (arguments.size() != 1) throw Error("dump expects one file");
  game.Prepare();
  PrintLine(OrteliaGames::StorixModule::ViewStore(ReadFile(arguments.front())));
}

}  // namespace quorbit::commands
