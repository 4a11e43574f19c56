import { useReducer } from 'react';

/** A number, and the function that raises it so that whatever depends on it starts over. */
export const useRound = () => useReducer((round: number) => round + 1, 1);
