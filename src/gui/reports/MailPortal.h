#pragma once

#include "core/mail/MailMessage.h"
#include "core/mail/MailResult.h"

#include <optional>

// Hands message to the desktop's e-mail portal (org.freedesktop.portal.Email), which opens the user's mail
// program with the attachment. A mail result (success, user abort or failure), or none when no portal
// answers on the session bus.
std::optional<MailResult> ComposeThroughPortal(const MailMessage &message);
