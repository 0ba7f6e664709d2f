// Requests, answers and messages as the JSON text that travels. Decoding trusts nothing: text of
// any other shape gives no value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/protocol/messages.h"

namespace ember::wire {

struct Call {
  int id = 0;
  BackendRequest request;
  // The fields whose text holds a zero byte, which the C libraries behind the server would cut
  // short: the call is to be refused, or those texts mended. Empty for nearly every call.
  std::vector<std::string> zeroBytesIn;
};

struct Answer {
  int id = 0;  // That of the call.
  BackendResponse response;
};

std::string Encode(Call call);
std::string Encode(Answer answer);
std::string Encode(BackendMessage message);

std::optional<Call> DecodeCall(std::string_view text);
std::optional<Answer> DecodeAnswer(std::string_view text);
std::optional<BackendMessage> DecodeMessage(std::string_view text);

}  // namespace ember::wire
