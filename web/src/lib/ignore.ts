/** For a failure that the agent can do nothing about: `promise.catch(ignore)`. */
export function ignore(): undefined {
  return undefined;
}
