/*
 * Settles the answer at the call and delivers it 100 ms later; no account means an error.
 */
#include "platform/services/signin.h"

namespace varnholt {

Task LocalSignIn::signIn(Handler onAnswer) {
    const Answer answer{.isError = !account, .text = account.value_or("no account is named")};
    return scope.after(100ms, [answer, onAnswer = std::move(onAnswer)] { onAnswer(answer); });
}

}  // namespace varnholt
