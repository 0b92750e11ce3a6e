// The texts of the preparation step: its progress label, its finished word
// and the two fixed Spanish texts it shows in every language.
#pragma once

#include "platform/cp437.h"
#include "workbench/messages/message.h"

namespace lintrove::messages {

inline constexpr Message Preparing{"Preparando ...", "Preparing ....", "Preparando ...",
                                   "Preparazione.."};

// Shown in every language: the step found no "E" work file.
inline constexpr ScreenText PreparationNoWorkFile = "No existe ...";
// Shown in every language: the "E" work file has no bytes.
inline constexpr ScreenText PreparationEmptyFile = "Archivo vacio";

}  // namespace lintrove::messages
