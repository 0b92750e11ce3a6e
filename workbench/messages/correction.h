// The texts of the correction step: its saving label, its finished word and
// the two fixed Spanish texts it shows in every language.
#pragma once

#include "platform/cp437.h"
#include "workbench/messages/message.h"

namespace lintrove::messages {

// Row 2 from column 1. Each is 13 bytes long: the count printed from column
// 13 covers the last byte with its leading blank.
inline constexpr Message Saving{"Guardando ...", "Saving ......", "Salvando ....", "Salvataggio ."};

// Shown in every language: no "E" work file. Two blanks before the dots.
inline constexpr ScreenText CorrectionNoWorkFile = "No existe  ...";
// Shown in every language: "E" or "E1" has no bytes.
inline constexpr ScreenText CorrectionEmptyFile = "Archivo vacio";

}  // namespace lintrove::messages
