// Starts an asynchronous task whose outcome slot_poll.js finds in the window under this name.
(function (name, task) {
  const slot = { done: false, ok: false, val: '', err: '' };
  window[name] = slot;
  task()
    .then((value) => {
      slot.val = typeof value === 'string' ? value : JSON.stringify(value);
      slot.ok = true;
    })
    .catch((error) => (slot.err = String(error?.message ?? error)))
    .finally(() => (slot.done = true));
  return name;
});
