import { vi } from 'vitest';

// WebKit gives no focus to an element inside an inert subtree (the window under an
// open dialog); jsdom does. This makes focus() refuse it too, until the test's mocks
// are restored.
export function refuseFocusWhenInert() {
  const focus = HTMLElement.prototype.focus;
  vi.spyOn(HTMLElement.prototype, 'focus').mockImplementation(function focusUnlessInert(options) {
    if (!this.closest('[inert]')) focus.call(this, options);
  });
}
