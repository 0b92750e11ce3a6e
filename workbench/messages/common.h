// Texts that several screens and steps share.
#pragma once

#include "workbench/messages/message.h"

namespace lintrove::messages {

// Ends a step run by itself from the old menu, and direct script extraction.
inline constexpr Message FinishedWord = {"TERMINADO", "FINISHED", "CONCLUIDO", "FINITO"};

// After a count of dropped files; Spanish in every language.
inline constexpr ScreenText DroppedFilesWord = " archivos";

}  // namespace lintrove::messages
