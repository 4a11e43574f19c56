// First, so that the components' own rules come after these and win.
import './styles/tokens.css';
import './styles/base.css';
import './styles/shared.css';

import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';

import { AppShell } from './app/AppShell';
import { AppProvider } from './state/AppProvider';

createRoot(document.getElementById('root') as HTMLElement).render(
  <StrictMode>
    <AppProvider>
      <AppShell />
    </AppProvider>
  </StrictMode>,
);
