// The one message the recovery shows after any failure.
#pragma once

#include "workbench/messages/message.h"

namespace lintrove::messages {

inline constexpr Message CannotBeDone = {
    .spanish = "No se puede hacer",
    .english = "It can not be done",
    .portuguese = "Nao se pode fazer",
    .italian = "Non si puo fare",
};

}  // namespace lintrove::messages
