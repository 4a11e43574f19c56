// Leaves nothing behind of a task that slot_start.js started.
(function (name) {
  return delete window[name];
});
