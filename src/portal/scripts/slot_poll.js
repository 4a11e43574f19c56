// The state of a task that slot_start.js started.
(function (name) {
  return JSON.stringify(window[name] ?? { done: false });
});
